#include "platform/utf8.h"

namespace nv {
namespace {

struct SecondByteRange {
    unsigned char low;
    unsigned char high;
};

// Length of the sequence a lead byte starts, and the range its second byte must lie in: the
// narrow ranges after E0, ED, F0 and F4 shut out overlong forms, surrogates and code points past
// U+10FFFF. 0 for a byte that starts nothing.
size_t SequenceLength(unsigned char lead, SecondByteRange& second) {
    second = {0x80, 0xBF};
    if (lead < 0x80) return 1;
    if (lead < 0xC2) return 0;
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) {
        if (lead == 0xE0) second.low = 0xA0;
        if (lead == 0xED) second.high = 0x9F;
        return 3;
    }
    if (lead < 0xF5) {
        if (lead == 0xF0) second.low = 0x90;
        if (lead == 0xF4) second.high = 0x8F;
        return 4;
    }
    return 0;
}

}  // namespace

Utf8Char DecodeUtf8(std::string_view text, size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    SecondByteRange second;
    const size_t length = SequenceLength(lead, second);
    if (length == 1) return {lead, 1};
    if (length == 0) return {kReplacementCharacter, 1};
    char32_t code = lead & (0xFF >> (length + 1));
    for (size_t i = 1; i < length; ++i) {
        if (at + i >= text.size()) return {kReplacementCharacter, i};
        const auto byte = static_cast<unsigned char>(text[at + i]);
        const unsigned char low = i == 1 ? second.low : 0x80;
        const unsigned char high = i == 1 ? second.high : 0xBF;
        if (byte < low || byte > high) return {kReplacementCharacter, i};
        code = (code << 6) | (byte & 0x3F);
    }
    return {code, length};
}

size_t CountUtf8Characters(std::string_view text) {
    size_t count = 0;
    for (size_t at = 0; at < text.size(); at += DecodeUtf8(text, at).length) ++count;
    return count;
}

}  // namespace nv
