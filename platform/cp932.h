#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace nv {

// Text inside records and files is CP932 (Windows Shift-JIS); in memory it is UTF-8.
// Characters without a CP932 form become "?" (ToCp932) or U+FFFD (FromCp932).
std::string ToCp932(std::string_view utf8);
std::string FromCp932(std::string_view cp932);

// Length in bytes of the longest prefix of `cp932` not over `maxBytes` that does not split
// a double-byte character.
size_t Cp932PrefixLength(std::string_view cp932, size_t maxBytes);

// True when `b` starts a double-byte CP932 character.
constexpr bool IsCp932LeadByte(unsigned char b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

}  // namespace nv
