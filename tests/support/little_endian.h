#pragma once
// Little-endian fields of a file or record image, read at byte offsets for assertions. Kept apart
// from the program's own ByteReader on purpose: a test of what the program wrote should not read
// it back with the code under test. A field past the end throws std::out_of_range.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace nv::test {

// The `width` bytes (at most 8) at `offset`, least significant first.
uint64_t LittleEndianAt(const std::vector<uint8_t>& bytes, size_t offset, size_t width);
int16_t I16At(const std::vector<uint8_t>& bytes, size_t offset);
int32_t I32At(const std::vector<uint8_t>& bytes, size_t offset);
float F32At(const std::vector<uint8_t>& bytes, size_t offset);
// The text of a fixed field of `size` bytes, up to its first NUL.
std::string FieldAt(const std::vector<uint8_t>& bytes, size_t offset, size_t size);

}  // namespace nv::test
