#include "platform/bmp_reader.h"

#include <array>
#include <bit>
#include <cstdlib>

#include "platform/byte_io.h"

namespace nv {

namespace {

constexpr size_t kFileHeaderSize = 14;
constexpr size_t kSmallestFile = 54;  // file header + the 40-byte info header
constexpr size_t kMaxPaletteEntries = 256;

enum Compression : uint32_t { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3 };

struct InfoHeader {
    uint32_t pixelOffset = 0;  // bfOffBits
    uint32_t headerSize = 0;   // biSize
    int width = 0;
    int height = 0;  // always positive; topDown says which row comes first
    bool topDown = false;
    uint32_t bitCount = 0;
    uint32_t compression = 0;
    uint32_t imageSize = 0;
    uint32_t coloursUsed = 0;
};

BmpReading Failure(const char* message) { return {std::nullopt, message}; }

// One colour channel described by a bit mask, widened or narrowed to 0..255.
class Channel {
  public:
    explicit Channel(uint32_t mask)
        : shift_(mask ? std::countr_zero(mask) : 0), max_(mask ? mask >> shift_ : 0) {}
    uint32_t Of(uint32_t pixel) const {
        if (max_ == 0) return 0;
        return uint32_t((uint64_t((pixel >> shift_) & max_) * 255 + max_ / 2) / max_);
    }

  private:
    int shift_;
    uint32_t max_;
};

struct Masks {
    uint32_t red, green, blue;
};

// Palette-indexed rows, RLE compressed: every run must end inside its row and the stream inside
// the file. Pixels the stream skips keep the colour of index 0.
bool DecodeRle(std::span<const uint8_t> stream, bool fourBits,
               const std::array<Colour, 256>& palette, Bitmap& picture) {
    picture.Fill(palette[0]);
    const int width = picture.Width();
    const int height = picture.Height();
    ByteReader in(stream);
    int x = 0;
    int row = 0;  // counted from the bottom
    auto put = [&](uint8_t index) {
        picture.Scanline(height - 1 - row)[size_t(x++)] = palette[index];
    };
    while (row < height) {
        const uint8_t count = in.U8();
        const uint8_t value = in.U8();
        if (!in.Ok()) return false;
        if (count > 0) {
            if (count > width - x) return false;
            for (int i = 0; i < count; ++i)
                put(fourBits ? uint8_t(i % 2 == 0 ? value >> 4 : value & 0x0F) : value);
        } else if (value == 0) {  // end of line
            x = 0;
            ++row;
        } else if (value == 1) {  // end of picture
            return true;
        } else if (value == 2) {  // move right and up
            const uint8_t dx = in.U8();
            const uint8_t dy = in.U8();
            if (!in.Ok() || dx > width - x || dy > height - row) return false;
            x += dx;
            row += dy;
            if (row == height && x > 0) return false;
        } else {  // `value` pixels stored as they are, padded to a 16-bit boundary
            if (value > width - x) return false;
            const size_t bytes = fourBits ? (value + 1u) / 2 : value;
            std::span<const uint8_t> literal = in.Bytes(bytes + bytes % 2);
            if (!in.Ok()) return false;
            for (int i = 0; i < value; ++i)
                put(fourBits ? uint8_t(i % 2 == 0 ? literal[size_t(i / 2)] >> 4
                                                  : literal[size_t(i / 2)] & 0x0F)
                             : literal[size_t(i)]);
        }
    }
    return true;
}

// One uncompressed row of the file into one row of the picture.
void DecodeRow(const uint8_t* bits, const InfoHeader& h, const std::array<Colour, 256>& palette,
               const Masks& masks, std::span<Colour> out) {
    if (h.bitCount == 24) {  // the common scan: its own loop, with no choice made per pixel
        for (size_t x = 0; x < out.size(); ++x, bits += 3) out[x] = Rgb(bits[2], bits[1], bits[0]);
        return;
    }
    const Channel red(masks.red), green(masks.green), blue(masks.blue);
    for (size_t x = 0; x < out.size(); ++x) {
        switch (h.bitCount) {
            case 1:
                out[x] = palette[(bits[x / 8] >> (7 - x % 8)) & 1];
                break;
            case 4:
                out[x] = palette[(bits[x / 2] >> (x % 2 == 0 ? 4 : 0)) & 0x0F];
                break;
            case 8:
                out[x] = palette[bits[x]];
                break;
            default: {  // 16 or 32 bits through the channel masks
                uint32_t pixel = 0;
                const size_t bytes = h.bitCount / 8;
                for (size_t i = 0; i < bytes; ++i)
                    pixel |= uint32_t(bits[bytes * x + i]) << (8 * i);
                out[x] = Rgb(red.Of(pixel), green.Of(pixel), blue.Of(pixel));
            }
        }
    }
}

}  // namespace

BmpReading ReadBmp(std::span<const uint8_t> file) { return ReadBmp(file, kBmpMaxSide); }

BmpReading ReadBmp(std::span<const uint8_t> file, int maxSide) {
    if (file.size() < kSmallestFile) return Failure(kBmpDataFailure);
    ByteReader in(file);
    InfoHeader h;
    in.Seek(10);
    h.pixelOffset = in.U32();
    h.headerSize = in.U32();
    const int64_t width = in.I32();
    const int64_t height = in.I32();
    in.U16();  // planes: not looked at
    h.bitCount = in.U16();
    h.compression = in.U32();
    h.imageSize = in.U32();
    in.U32();  // pixels per metre, horizontally and vertically
    in.U32();
    h.coloursUsed = in.U32();
    if (h.headerSize != 40 && h.headerSize != 108 && h.headerSize != 124)
        return Failure(kBmpDataFailure);
    if (file.size() < kFileHeaderSize + h.headerSize) return Failure(kBmpDataFailure);
    if (width < 1 || width > maxSide || height == 0 || std::abs(height) > maxSide)
        return Failure(kBmpDataFailure);
    h.width = int(width);
    h.height = int(std::abs(height));
    h.topDown = height < 0;

    const uint32_t depth = h.bitCount;
    const bool indexed = depth == 1 || depth == 4 || depth == 8;
    if (!indexed && depth != 16 && depth != 24 && depth != 32) return Failure(kBmpDibFailure);
    const bool rle = h.compression == kRle8 || h.compression == kRle4;
    const bool fits = h.compression == kRgb || (h.compression == kRle8 && depth == 8) ||
                      (h.compression == kRle4 && depth == 4) ||
                      (h.compression == kBitFields && (depth == 16 || depth == 32));
    // RLE rows always run from the bottom up; a top-down RLE file is not a picture we can draw.
    if (!fits || (rle && h.topDown)) return Failure(kBmpDibFailure);

    // Channel masks: inside the longer headers, else just after the 40-byte one.
    Masks masks = depth == 16 ? Masks{0x7C00, 0x03E0, 0x001F} : Masks{0xFF0000, 0xFF00, 0xFF};
    size_t paletteOffset = kFileHeaderSize + h.headerSize;
    if (h.compression == kBitFields) {
        in.Seek(kFileHeaderSize + 40);
        masks.red = in.U32();
        masks.green = in.U32();
        masks.blue = in.U32();
        if (!in.Ok()) return Failure(kBmpDataFailure);
        if (h.headerSize == 40) paletteOffset += 12;
    }

    const size_t paletteEntries = h.coloursUsed != 0 ? h.coloursUsed
                                  : indexed          ? size_t(1) << depth
                                                     : 0;
    if (h.coloursUsed > kMaxPaletteEntries) return Failure(kBmpDataFailure);
    in.Seek(paletteOffset);
    std::span<const uint8_t> table = in.Bytes(4 * paletteEntries);
    if (!in.Ok()) return Failure(kBmpDataFailure);
    std::array<Colour, 256> palette{};  // indices past the table stay black
    for (size_t i = 0; i < paletteEntries; ++i)
        palette[i] = Rgb(table[4 * i + 2], table[4 * i + 1], table[4 * i]);

    const size_t stride = (size_t(depth) * size_t(h.width) + 31) / 32 * 4;
    if (h.pixelOffset > file.size()) return Failure(kBmpDataFailure);
    std::span<const uint8_t> bits = file.subspan(h.pixelOffset);

    std::optional<Bitmap> picture = Bitmap::Create(h.width, h.height);
    if (!picture) return Failure(kBmpDataFailure);
    if (rle) {
        // The stream ends where the file says, or at the file's end when its size was not given.
        if (h.imageSize != 0 && h.imageSize < bits.size()) bits = bits.first(h.imageSize);
        if (!DecodeRle(bits, h.compression == kRle4, palette, *picture))
            return Failure(kBmpDataFailure);
        return {std::move(picture), {}};
    }
    // Uncompressed rows take stride x height bytes, whatever size the header gives them.
    if (bits.size() / stride < size_t(h.height)) return Failure(kBmpDataFailure);
    for (int row = 0; row < h.height; ++row) {
        const int y = h.topDown ? row : h.height - 1 - row;
        DecodeRow(bits.data() + stride * size_t(row), h, palette, masks, picture->Scanline(y));
    }
    return {std::move(picture), {}};
}

}  // namespace nv
