/*
 * Splits a command's argument list into positional arguments, flags and option values, and turns
 * option values into numbers, colours and ranges. ParseArgs walks the list once. It classifies
 * each argument with IsOption and looks it up with FindOption. It stops at the first refused
 * option and leaves the reason in ParsedArgs::error. Value and Values then read the options map
 * and the ordered givenValues list that ParseArgs filled. The value readers stand apart from it
 * and answer nullopt for any text they do not read to its end.
 */
#include "cli/args.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace nv {

namespace {

// A bare "--" has size 2, so it is not an option here and ParseArgs can take it as the end of
// options; "-" and "-x^2" are positional.
bool IsOption(std::string_view arg) {
    return (arg.size() > 2 && arg.starts_with("--")) || arg == "-o" || arg == "-h";
}

// A linear search by exact name; nullptr for an unknown name, which ParseArgs turns into an error.
const OptionSpec* FindOption(std::span<const OptionSpec> known, std::string_view name) {
    auto found = std::find_if(known.begin(), known.end(),
                              [name](const OptionSpec& spec) { return spec.name == name; });
    return found == known.end() ? nullptr : &*found;
}

// -1 for any character outside 0-9, a-f and A-F, including a second '#' or a sign.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

const std::string* ParsedArgs::Value(std::string_view name) const {
    auto found = options.find(name);
    return found == options.end() ? nullptr : &found->second;
}

// Reads givenValues, not options, so "--size 1 --size 2" gives {"1", "2"} here while Value gives
// "2"; a flag never enters givenValues, so its Values list is empty.
std::vector<std::string> ParsedArgs::Values(std::string_view name) const {
    std::vector<std::string> values;
    for (const auto& [option, value] : givenValues)
        if (option == name) values.push_back(value);
    return values;
}

ParsedArgs ParseArgs(std::span<const std::string> args, std::span<const OptionSpec> known) {
    ParsedArgs parsed;
    bool optionsEnded = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (optionsEnded || !IsOption(arg)) {
            // Only the first "--" is dropped as the marker; a later "--" is kept as a positional
            // argument.
            if (arg == "--" && !optionsEnded) {
                optionsEnded = true;
                continue;
            }
            parsed.positional.push_back(arg);
            continue;
        }
        // The name is the text before the first '=': "--size=30" gives "--size" and value "30";
        // with no '=' the substring is the whole argument.
        const size_t equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        // Checked before the lookup, so help works for commands whose known list omits it;
        // "--help=x" also counts as help.
        if (name == "--help" || name == "-h") {
            parsed.help = true;
            continue;
        }
        const OptionSpec* spec = FindOption(known, name);
        if (!spec) {
            parsed.error = "知らないオプションです: " + name;
            return parsed;
        }
        if (!spec->takesValue) {
            if (equals != std::string::npos) {
                parsed.error = "オプション " + name + " は値を取りません。";
                return parsed;
            }
            parsed.options[name] = "";
            continue;
        }
        // "--size=" gives an empty value. Without '=' the next argument is taken whatever it looks
        // like, so in "-o --size" the value of "-o" is "--size"; ++i keeps it from being read
        // again.
        if (equals != std::string::npos) {
            parsed.options[name] = arg.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            parsed.options[name] = args[++i];
        } else {
            parsed.error = "オプション " + name + " に値がありません。";
            return parsed;
        }
        // Appended after the map write, so the map keeps the last repeat while this list keeps
        // every one.
        parsed.givenValues.emplace_back(name, parsed.options[name]);
    }
    return parsed;
}

// Exactly six hex digits after at most one '#': "#1a2B3c" accumulates to 0x1A2B3C, and red, green
// and blue are taken from the top, middle and low byte by the shifts; "abc" or "##123456" give
// nullopt.
std::optional<Colour> ParseHtmlColour(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    if (text.size() != 6) return std::nullopt;
    uint32_t value = 0;
    for (char c : text) {
        const int digit = HexDigit(c);
        if (digit < 0) return std::nullopt;
        value = value * 16 + uint32_t(digit);
    }
    return Rgb(value >> 16, value >> 8, value);
}

std::optional<int> ParseCount(std::string_view text) {
    int value = 0;
    // from_chars for int would accept a leading '-', so the first character must be a digit; "-3",
    // "+3" and " 3" are refused, and "12px" fails the end check below.
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

namespace {

template <class Number>
std::optional<Number> ParseFinite(std::string_view text) {
    // from_chars reads the same whatever locale the window system has set.
    Number value = 0;
    // Refuses empty text, text with anything left over, values out of range for the type ("1e40"
    // as float) and "inf" or "nan", which from_chars reads but isfinite rejects; from_chars takes
    // no leading '+'.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<float> ParseNumber(std::string_view text) { return ParseFinite<float>(text); }

std::optional<double> ParseWideNumber(std::string_view text) { return ParseFinite<double>(text); }

// Splits at the first comma only, so "1,2,3" fails because "2,3" is not one number; a space beside
// the comma also fails.
std::optional<std::pair<float, float>> ParseRange(std::string_view text) {
    const size_t comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const std::optional<float> low = ParseNumber(text.substr(0, comma));
    const std::optional<float> high = ParseNumber(text.substr(comma + 1));
    if (!low || !high) return std::nullopt;
    return std::pair{*low, *high};
}

}  // namespace nv
