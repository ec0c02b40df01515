#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/bitmap.h"

namespace nv {

enum class ImageFormat { Bmp, Jpeg, Png, Gif };

// Encoders write to memory; the file variants below are thin wrappers.
// BMP: 24 bits per pixel, bottom-up rows padded to 4 bytes, BITMAPFILEHEADER + BITMAPINFOHEADER.
std::vector<uint8_t> EncodeBmp(const Bitmap& picture);
std::vector<uint8_t> EncodePng(const Bitmap& picture);
std::vector<uint8_t> EncodeJpeg(const Bitmap& picture, int quality);
// Exact palette when the picture has at most 256 colours, giflib's quantizer otherwise.
std::vector<uint8_t> EncodeGif(const Bitmap& picture);

// The picture in `format` (JPEG at `jpegQuality`); empty when it cannot be encoded.
std::vector<uint8_t> EncodeImage(const Bitmap& picture, ImageFormat format, int jpegQuality = 90);

// Writes the picture in `format` (JPEG at `jpegQuality`) through a temporary file in the same
// folder renamed into place, so a failure never leaves a half-written file. False on failure.
bool SaveImageFile(const Bitmap& picture, const std::string& path, ImageFormat format,
                   int jpegQuality = 90);

// Decodes BMP with our own reader and any other format the window system's image readers
// know (PNG, JPEG, GIF, ...).
std::optional<Bitmap> DecodeImage(std::span<const uint8_t> bytes);
std::optional<Bitmap> LoadImageFile(const std::string& path);

}  // namespace nv
