#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/bitmap.h"

namespace nv {

// What the program says when a BMP file cannot be read: the file is damaged or lies about its
// sizes, or it is sound but holds a kind of picture we do not draw (a depth or compression
// outside 1/4/8/16/24/32 bits, RLE4, RLE8 and bit fields).
inline constexpr const char* kBmpDataFailure = "データの読み取りに失敗しました。";
inline constexpr const char* kBmpDibFailure = "DIBデータの読み取りに失敗しました。";

struct BmpReading {
    std::optional<Bitmap> picture;
    std::string failure;  // one of the messages above when there is no picture
};

// Largest width and height a BMP file may claim.
inline constexpr int kBmpMaxSide = 10000;

// Decodes a whole BMP file held in memory. Every size the file claims is checked against the
// bytes there are, so damaged input is refused and never read past; a palette index beyond the
// colour table reads as black.
BmpReading ReadBmp(std::span<const uint8_t> file);
// The same for pictures of our own that may be taller (a library's whole sheet), up to `maxSide`
// (at most Bitmap::kMaxSide).
BmpReading ReadBmp(std::span<const uint8_t> file, int maxSide);

}  // namespace nv
