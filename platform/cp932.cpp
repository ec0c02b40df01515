#include "platform/cp932.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>

#include "platform/utf8.h"

namespace nv {

namespace {

// One iconv descriptor per direction, opened on first use and kept: the program converts
// every text it stores or shows, and opening a descriptor costs far more than a conversion.
class Converter {
  public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (Valid()) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool Valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Converts as much of `in` as possible into `out`; answers false (with `in` left at the
    // offending bytes) when a sequence cannot be converted or is cut off.
    bool Convert(std::string_view& in, std::string& out) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        std::array<char, 256> buffer;
        while (!in.empty()) {
            char* inPtr = const_cast<char*>(in.data());
            size_t inLeft = in.size();
            char* outPtr = buffer.data();
            size_t outLeft = buffer.size();
            size_t result = iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft);
            out.append(buffer.data(), buffer.size() - outLeft);
            in.remove_prefix(in.size() - inLeft);
            if (result == size_t(-1) && errno != E2BIG) return false;
        }
        return true;
    }

  private:
    iconv_t cd_;
};

Converter& ToCp932Converter() {
    static Converter converter("CP932", "UTF-8");
    return converter;
}

Converter& FromCp932Converter() {
    static Converter converter("UTF-8", "CP932");
    return converter;
}

// Look-alike characters that Japanese text uses interchangeably. CP932 has one code for each
// pair; a text typed with either form stores the same bytes and reads back as the form the
// CP932 table gives.
struct LookAlike {
    std::string_view from;
    std::string_view to;
};
constexpr std::array kLookAlikes = {
    LookAlike{"\u301C", "\uFF5E"},  // wave dash 〜 -> fullwidth tilde ～
    LookAlike{"\u2212", "\uFF0D"},  // minus sign − -> fullwidth hyphen-minus －
    LookAlike{"\u2016", "\u2225"},  // double vertical line ‖ -> parallel to ∥
    LookAlike{"\u00AC", "\uFFE2"},  // not sign ¬ -> fullwidth not sign ￢
    LookAlike{"\u2014", "\u2015"},  // em dash — -> horizontal bar ―
    LookAlike{"\u00A2", "\uFFE0"},  // cent sign ¢ -> fullwidth ￠
    LookAlike{"\u00A3", "\uFFE1"},  // pound sign £ -> fullwidth ￡
};

std::string ReplaceLookAlikes(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        bool replaced = false;
        for (const LookAlike& pair : kLookAlikes) {
            if (utf8.substr(i, pair.from.size()) == pair.from) {
                out += pair.to;
                i += pair.from.size();
                replaced = true;
                break;
            }
        }
        if (!replaced) out += utf8[i++];
    }
    return out;
}

constexpr bool IsCp932TrailByte(unsigned char b) {
    return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC);
}

}  // namespace

std::string ToCp932(std::string_view utf8) {
    std::string out;
    Converter& converter = ToCp932Converter();
    if (!converter.Valid()) return out;
    std::string prepared = ReplaceLookAlikes(utf8);
    std::string_view rest = prepared;
    while (!converter.Convert(rest, out)) {
        // A character CP932 lacks, or broken UTF-8: one "?" for each character the decoder
        // reads there, so broken bytes never take the next character with them.
        out += '?';
        rest.remove_prefix(DecodeUtf8(rest, 0).length);
    }
    return out;
}

std::string FirstCharacterCp932Lacks(std::string_view utf8) {
    Converter& converter = ToCp932Converter();
    if (!converter.Valid()) return {};
    // Look-alikes are replaced one for one by characters CP932 has, so what fails is one of the
    // text's own characters.
    const std::string prepared = ReplaceLookAlikes(utf8);
    std::string_view rest = prepared;
    std::string converted;
    if (converter.Convert(rest, converted)) return {};
    const Utf8Char c = DecodeUtf8(rest, 0);
    if (c.code != kReplacementCharacter || rest.substr(0, c.length) == "\uFFFD")
        return std::string(rest.substr(0, c.length));
    char code[8];
    std::snprintf(code, sizeof code, "0x%02X", static_cast<unsigned char>(rest[0]));
    return code;
}

std::string FromCp932(std::string_view cp932) {
    std::string out;
    Converter& converter = FromCp932Converter();
    if (!converter.Valid()) return out;
    std::string_view rest = cp932;
    while (!converter.Convert(rest, out)) {
        // An undefined code takes both its bytes with it, so the next character is not read
        // from the middle of a pair.
        out += "\uFFFD";
        size_t skip = 1;
        if (IsCp932LeadByte(static_cast<unsigned char>(rest[0])) && rest.size() >= 2 &&
            IsCp932TrailByte(static_cast<unsigned char>(rest[1])))
            skip = 2;
        rest.remove_prefix(skip);
    }
    return out;
}

size_t Cp932PrefixLength(std::string_view cp932, size_t maxBytes) {
    size_t length = 0;
    while (length < cp932.size()) {
        size_t step =
            IsCp932LeadByte(static_cast<unsigned char>(cp932[length])) && length + 1 < cp932.size()
                ? 2
                : 1;
        if (length + step > maxBytes) break;
        length += step;
    }
    return length;
}

}  // namespace nv
