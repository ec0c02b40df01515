/*
 * Encodes a bitmap as a single-frame GIF in memory through giflib. Pixels become colour-map
 * indices, from the exact palette when the picture's colours fit in it and from giflib's quantizer
 * otherwise. The colour map is then padded to a power-of-two size. The screen descriptor, the
 * image descriptor and one line per row are written in that order into a byte vector through a
 * write callback. Any failure on the way yields an empty vector.
 */
#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <memory>

#include "platform/exact_palette.h"
#include "platform/image_codec.h"

namespace nv {

namespace {

// The exact palette's limit doubles as the size of the quantizer's colour table.
constexpr int kMaxColours = int(kMaxPaletteColours);

// A picture as colour-map indices plus the colour map they refer to.
struct IndexedPicture {
    std::vector<GifByteType> indices;
    std::vector<GifColorType> colours;
};

// Exact when the picture has few enough colours.
std::optional<IndexedPicture> ExactIndexed(const Bitmap& picture) {
    std::optional<ExactPalette> palette = FindExactPalette(picture);
    if (!palette) return std::nullopt;
    IndexedPicture out;
    out.indices = std::move(palette->indices);
    for (Colour c : palette->colours)
        out.colours.push_back(
            {GifByteType(RedOf(c)), GifByteType(GreenOf(c)), GifByteType(BlueOf(c))});
    return out;
}

// Fallback for pictures with too many colours. The pixels are split into three planes in row
// order, the form GifQuantizeBuffer takes, and giflib picks up to kMaxColours map entries and one
// index per pixel.
std::optional<IndexedPicture> QuantizedPalette(const Bitmap& picture) {
    const size_t count = size_t(picture.Width()) * size_t(picture.Height());
    std::vector<GifByteType> red(count), green(count), blue(count);
    size_t i = 0;
    for (int y = 0; y < picture.Height(); ++y) {
        for (Colour c : picture.Scanline(y)) {
            red[i] = GifByteType(RedOf(c));
            green[i] = GifByteType(GreenOf(c));
            blue[i] = GifByteType(BlueOf(c));
            ++i;
        }
    }
    IndexedPicture out;
    out.indices.resize(count);
    std::array<GifColorType, kMaxColours> colours{};
    // Passed in as the largest map allowed; the quantizer sets it to the number of entries it
    // used.
    int size = kMaxColours;
    if (GifQuantizeBuffer(unsigned(picture.Width()), unsigned(picture.Height()), &size, red.data(),
                          green.data(), blue.data(), out.indices.data(),
                          colours.data()) == GIF_ERROR)
        return std::nullopt;
    // The clamp keeps the map between 1 and kMaxColours entries whatever count comes back.
    out.colours.assign(colours.begin(), colours.begin() + std::clamp(size, 1, kMaxColours));
    return out;
}

// Giflib's output callback: appends each block to the vector handed to EGifOpen as user data and
// reports the whole length as written.
int AppendToVector(GifFileType* gif, const GifByteType* bytes, int length) {
    auto* out = static_cast<std::vector<uint8_t>*>(gif->UserData);
    out->insert(out->end(), bytes, bytes + length);
    return length;
}

struct MapDeleter {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

// Closes a handle left behind on an error path; its error code is dropped because the result is
// already empty.
struct GifCloser {
    void operator()(GifFileType* gif) const {
        int ignored = 0;
        EGifCloseFile(gif, &ignored);
    }
};

}  // namespace

std::vector<uint8_t> EncodeGif(const Bitmap& picture) {
    std::vector<uint8_t> out;
    if (picture.Empty()) return out;
    std::optional<IndexedPicture> indexed = ExactIndexed(picture);
    if (!indexed) indexed = QuantizedPalette(picture);
    if (!indexed) return out;

    // The colour map must have a power-of-two size; entries past the picture's colours stay black.
    const int bits = std::max(1, GifBitSize(int(indexed->colours.size())));
    indexed->colours.resize(size_t(1) << bits, GifColorType{0, 0, 0});
    std::unique_ptr<ColorMapObject, MapDeleter> map(
        GifMakeMapObject(int(indexed->colours.size()), indexed->colours.data()));
    if (!map) return out;

    int error = 0;
    // `out` is declared before the handle, so it outlives the handle that the deleter closes on
    // each early return.
    std::unique_ptr<GifFileType, GifCloser> gif(EGifOpen(&out, AppendToVector, &error));
    // From here on failures return a fresh empty vector, because `out` may already hold part of a
    // stream.
    if (!gif) return {};
    const int width = picture.Width(), height = picture.Height();
    // Colour resolution `bits`, background index 0; the image fills the whole screen, is not
    // interlaced and uses the global map.
    if (EGifPutScreenDesc(gif.get(), width, height, bits, 0, map.get()) == GIF_ERROR ||
        EGifPutImageDesc(gif.get(), 0, 0, width, height, false, nullptr) == GIF_ERROR)
        return {};
    for (int y = 0; y < height; ++y) {
        // The indices are stored row after row, so row y starts at y times width.
        if (EGifPutLine(gif.get(), indexed->indices.data() + size_t(y) * size_t(width), width) ==
            GIF_ERROR)
            return {};
    }
    // Closing writes the trailer; only then is the stream complete.
    if (EGifCloseFile(gif.release(), &error) == GIF_ERROR) return {};
    return out;
}

}  // namespace nv
