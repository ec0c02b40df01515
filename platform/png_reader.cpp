#include "platform/png_reader.h"

#include <spng.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "platform/rgba_on_white.h"

namespace nv {

namespace {

// Text and other ancillary chunks are skipped, but a file may still claim huge ones; no chunk
// the picture needs comes near this.
constexpr size_t kChunkLimit = 64u << 20;

struct ContextFree {
    void operator()(spng_ctx* context) const { spng_ctx_free(context); }
};
struct FileClose {
    void operator()(FILE* file) const { std::fclose(file); }
};
using Context = std::unique_ptr<spng_ctx, ContextFree>;

PictureReading Failure() { return {std::nullopt, kPictureDataFailure}; }

Context NewContext() {
    // Every chunk's CRC is still checked, the compressed picture's included; zlib's own sum over
    // the inflated bytes would only check them a second time, at a tenth of the decoding time.
    Context context(spng_ctx_new(SPNG_CTX_IGNORE_ADLER32));
    if (!context) return context;
    spng_set_image_limits(context.get(), uint32_t(Bitmap::kMaxSide), uint32_t(Bitmap::kMaxSide));
    spng_set_chunk_limits(context.get(), kChunkLimit, kChunkLimit);
    return context;
}

PictureReading Decode(spng_ctx* context) {
    spng_ihdr header{};
    if (spng_get_ihdr(context, &header) != 0) return Failure();
    if (!PictureSizeAllowed(header.width, header.height)) return Failure();
    size_t size = 0;
    if (spng_decoded_image_size(context, SPNG_FMT_RGBA8, &size) != 0) return Failure();
    std::optional<Bitmap> picture = Bitmap::Create(int(header.width), int(header.height));
    if (!picture || size != 4 * size_t(header.width) * size_t(header.height)) return Failure();
    // R, G, B, A bytes are the little-endian 0xAABBGGRR our colours are, alpha aside.
    constexpr int kFormat = SPNG_FMT_RGBA8;
    if (header.interlace_method != SPNG_INTERLACE_NONE) {
        // Rows come back pass by pass: lay them on white once the whole picture is there.
        if (spng_decode_image(context, picture->Data(), size, kFormat, SPNG_DECODE_TRNS) != 0)
            return Failure();
        Colour* pixel = picture->Data();
        std::transform(pixel, pixel + size / 4, pixel, RgbaOnWhite);
        return {std::move(picture), {}};
    }
    // A row at a time, each laid on white while it is still in the cache: a second pass over
    // a large picture would read it all back from memory.
    if (spng_decode_image(context, nullptr, 0, kFormat,
                          SPNG_DECODE_TRNS | SPNG_DECODE_PROGRESSIVE) != 0)
        return Failure();
    for (int y = 0; y < picture->Height(); ++y) {
        const std::span<Colour> row = picture->Scanline(y);
        const int decoded = spng_decode_row(context, row.data(), row.size_bytes());
        if (decoded != 0 && !(decoded == SPNG_EOI && y == picture->Height() - 1)) return Failure();
        std::transform(row.begin(), row.end(), row.begin(), RgbaOnWhite);
    }
    return {std::move(picture), {}};
}

}  // namespace

bool LooksLikePng(std::span<const uint8_t> head) {
    return head.size() >= sizeof kPngSignature &&
           std::equal(std::begin(kPngSignature), std::end(kPngSignature), head.begin());
}

PictureReading ReadPngFile(int fd) {
    const int own = ::dup(fd);
    if (own < 0) return Failure();
    std::unique_ptr<FILE, FileClose> file(::fdopen(own, "rb"));
    if (!file) {
        ::close(own);
        return Failure();
    }
    Context context = NewContext();
    if (!context || spng_set_png_file(context.get(), file.get()) != 0) return Failure();
    return Decode(context.get());
}

PictureReading ReadPngBytes(std::span<const uint8_t> bytes) {
    Context context = NewContext();
    if (!context || spng_set_png_buffer(context.get(), bytes.data(), bytes.size()) != 0)
        return Failure();
    return Decode(context.get());
}

}  // namespace nv
