/*
 * Reads fixed-width little-endian integers, floats and NUL-ended text out of a byte vector. Every
 * access goes through bytes.at, so a field that runs past the end throws std::out_of_range.
 */
#include "tests/support/little_endian.h"

#include <bit>
#include <stdexcept>

namespace nv::test {

uint64_t LittleEndianAt(const std::vector<uint8_t>& bytes, size_t offset, size_t width) {
    // A shift of 64 or more bits would be undefined, so wider fields are refused.
    if (width > 8) throw std::out_of_range("a field of more than 8 bytes");
    uint64_t value = 0;
    // For example, the bytes 0x34 0x12 read as 0x1234.
    for (size_t i = 0; i < width; ++i) value |= uint64_t(bytes.at(offset + i)) << (8 * i);
    return value;
}

int16_t I16At(const std::vector<uint8_t>& bytes, size_t offset) {
    // Narrowing through uint16_t keeps the bit pattern, so 0xFFFF reads as -1.
    return int16_t(uint16_t(LittleEndianAt(bytes, offset, 2)));
}

int32_t I32At(const std::vector<uint8_t>& bytes, size_t offset) {
    return int32_t(uint32_t(LittleEndianAt(bytes, offset, 4)));
}

float F32At(const std::vector<uint8_t>& bytes, size_t offset) {
    return std::bit_cast<float>(uint32_t(LittleEndianAt(bytes, offset, 4)));
}

std::string FieldAt(const std::vector<uint8_t>& bytes, size_t offset, size_t size) {
    std::string text;
    // Stops at the first NUL or after size bytes, whichever comes first; a field with no NUL
    // yields all size characters.
    for (size_t i = offset; i < offset + size && bytes.at(i) != 0; ++i) text += char(bytes[i]);
    return text;
}

}  // namespace nv::test
