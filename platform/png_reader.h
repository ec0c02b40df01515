#pragma once
// PNG files through libspng, straight into the bitmap's memory: the file is read as it is
// decoded, so neither the file's bytes nor a second copy of the picture are held meanwhile.
#include <cstdint>
#include <span>

#include "platform/picture_file.h"

namespace nv {

inline constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

bool LooksLikePng(std::span<const uint8_t> head);

// The PNG file open as `fd` (read from its current position; the descriptor stays open).
PictureReading ReadPngFile(int fd);
// A whole PNG file in memory.
PictureReading ReadPngBytes(std::span<const uint8_t> bytes);

}  // namespace nv
