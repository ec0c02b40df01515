#pragma once
// The small argument parser of the batch commands, and the readers of the values they take.
// Arguments that begin with "--" are options ("--size 30" or "--size=30"), as are "-o" and
// "-h"; any other argument is positional, so a text or an expression may begin with a minus
// sign ("-x^2"). After "--" everything is positional.
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/colour.h"

namespace nv {

// Exit codes of the batch commands.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;  // the work itself failed (formula, file)
inline constexpr int kExitUsage = 2;   // unknown option, missing or bad value

struct OptionSpec {
    std::string_view name;  // "--size", "-o"
    bool takesValue = false;
};

struct ParsedArgs {
    std::vector<std::string> positional;
    std::map<std::string, std::string, std::less<>> options;  // a flag maps to ""
    // Every option with a value as given, in order, repeats included.
    std::vector<std::pair<std::string, std::string>> givenValues;
    bool help = false;  // "--help" or "-h" was given
    std::string error;  // why the arguments were refused; empty when they were not

    bool Has(std::string_view name) const { return options.find(name) != options.end(); }
    // The value of an option that takes one; nullptr when it was not given.
    const std::string* Value(std::string_view name) const;
    // Every value given to a repeatable option, in the order given.
    std::vector<std::string> Values(std::string_view name) const;
};

// Reads `args` against the options a command knows. A later repeat of an option wins.
ParsedArgs ParseArgs(std::span<const std::string> args, std::span<const OptionSpec> known);

// "RRGGBB" as in HTML (a leading "#" allowed) to a 0x00BBGGRR colour.
std::optional<Colour> ParseHtmlColour(std::string_view text);
// A whole decimal number without sign.
std::optional<int> ParseCount(std::string_view text);
// A whole finite decimal number as the program reads a bound or a variable ("-2.5", "1e3").
std::optional<float> ParseNumber(std::string_view text);
// The same in double precision, for a value that may be far larger than a bound ("1e12").
std::optional<double> ParseWideNumber(std::string_view text);
// "MIN,MAX": two numbers separated by a comma.
std::optional<std::pair<float, float>> ParseRange(std::string_view text);

}  // namespace nv
