#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace nv {

// Text inside records and files is CP932 (Windows Shift-JIS); in memory it is UTF-8.
// Characters without a CP932 form become "?" (ToCp932) or U+FFFD (FromCp932).
std::string ToCp932(std::string_view utf8);
std::string FromCp932(std::string_view cp932);

// The first character of `utf8` that CP932 cannot hold (Hangul, emoji, €, ℵ; a look-alike of a
// CP932 character holds), as it would be shown: itself, or "0xNN" for a byte that is no UTF-8.
// Empty when every character fits.
std::string FirstCharacterCp932Lacks(std::string_view utf8);

// Length in bytes of the longest prefix of `cp932` not over `maxBytes` that does not split
// a double-byte character.
size_t Cp932PrefixLength(std::string_view cp932, size_t maxBytes);

// True when `b` starts a double-byte CP932 character.
constexpr bool IsCp932LeadByte(unsigned char b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

}  // namespace nv
