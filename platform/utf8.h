#pragma once
// Reading UTF-8: one decoder for the whole program, so the formula, the page mark-up, the help
// texts and the CP932 conversion agree on where a character ends, even in broken text.
#include <cstddef>
#include <string_view>

namespace nv {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

struct Utf8Char {
    char32_t code = kReplacementCharacter;
    size_t length = 0;  // bytes taken; at least 1 inside the text
};

// The character that starts at byte `at` (below text.size()). Bytes that are not well-formed
// UTF-8 read as U+FFFD, one for each maximal subpart: the longest start of a well-formed
// sequence, or else the single byte. So a character cut short by the next one costs only its own
// bytes ("\xE3\x81" "A" is U+FFFD then "A"), and overlong forms and surrogates never decode to
// the character they imitate.
Utf8Char DecodeUtf8(std::string_view text, size_t at);

// Characters the user sees, counted by the rule above.
size_t CountUtf8Characters(std::string_view text);

}  // namespace nv
