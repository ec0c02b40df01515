/*
 * Converts between a Bitmap and the bytes of one image element, and makes a new image symbol from
 * a cleaned picture. ImageElementBytes writes the header, the payload header and the pixels.
 * ImageElementPixels reads them back after checking the stored size against the data and the
 * payload's width and height against that size. NewImageSymbol builds the whole record, with the
 * same element bytes in the current and base states, before handing it and the picture to
 * AddSymbol.
 */
#include "symbols/image_symbol.h"

#include <cstdint>
#include <new>

namespace nv {

StateData ImageElementBytes(const Bitmap& picture, uint8_t sourceKind, int16_t sourceItem) {
    // Computed in size_t so that multiplying two ints cannot overflow before the limit test below.
    const size_t pixels = size_t(picture.Width()) * size_t(picture.Height());
    // The element's size is an int32 on disk: a picture beyond it cannot be kept.
    if (pixels > (size_t(INT32_MAX) - kElementHeaderSize - kImagePayloadHeader) / 4)
        throw std::bad_alloc();
    StateData bytes;
    bytes.reserve(kElementHeaderSize + kImagePayloadHeader + 4 * pixels);
    ByteWriter out(bytes);
    ElementHeader header;
    header.elementKind = kKindImage;
    // The limit test above keeps this within int32. For example, a 10 x 5 picture gives 16 + 8 + 4
    // * 50 = 224 bytes.
    header.elementSize = int32_t(kElementHeaderSize + kImagePayloadHeader + 4 * pixels);
    header.elementWidth = int16_t(picture.Width());
    header.elementHeight = int16_t(picture.Height());
    header.sourceKind = sourceKind;
    header.sourceItem = sourceItem;
    WriteElementHeader(out, header);
    out.I16(int16_t(picture.Width()));
    out.I16(int16_t(picture.Height()));
    out.Zeros(4);
    // Rows are written top to bottom. Each pixel's top byte is masked off, so the fourth stored
    // byte is 0 whatever the bitmap holds there.
    for (int y = 0; y < picture.Height(); ++y)
        for (Colour c : picture.Scanline(y)) out.U32(c & 0x00FFFFFF);
    return bytes;
}

std::optional<Bitmap> ImageElementPixels(const StateData& data, size_t offset) {
    const std::optional<ElementHeader> header = ElementHeaderAt(data, offset);
    if (!header || header->elementKind != kKindImage) return std::nullopt;
    // A negative stored size is clamped to 0, so it fails the minimum test below instead of
    // turning into a huge size_t.
    const size_t size = size_t(std::max(header->elementSize, 0));
    // ElementHeaderAt has already ensured that offset + 16 fits in the data, so the subtraction
    // cannot wrap. The element must also hold at least the header and the payload header.
    if (size > data.size() - offset || size < kElementHeaderSize + kImagePayloadHeader)
        return std::nullopt;
    ByteReader in(std::span<const uint8_t>(data).subspan(offset + kElementHeaderSize,
                                                         size - kElementHeaderSize));
    const int width = in.I16();
    const int height = in.I16();
    // Skips the 4 reserved bytes.
    in.Bytes(4);
    if (width <= 0 || height <= 0) return std::nullopt;
    // The pixels must fit in the declared size. For example, 3 x 2 needs 24 bytes, so the size
    // must be at least 16 + 8 + 24 = 48.
    if (size_t(width) * size_t(height) * 4 > size - kElementHeaderSize - kImagePayloadHeader)
        return std::nullopt;
    Bitmap pixels(width, height);
    for (int y = 0; y < height; ++y)
        for (Colour& c : pixels.Scanline(y)) c = in.U32() & 0x00FFFFFF;
    return pixels;
}

std::optional<int> NewImageSymbol(SymbolRegistry& registry, CleanedPicture cleaned,
                                  uint8_t sourceKind, int16_t sourceItem) {
    if (cleaned.picture.Empty()) return std::nullopt;
    // When no index is left, no record is built.
    if (!CheckIndexAvailable(registry)) return std::nullopt;
    SymbolRecord record;
    // Only building and copying the element bytes can throw here. A failure is reported and
    // nothing is added.
    try {
        record.kind = kKindImage;
        record.elementCount = 1;
        record.states[0].textColor = cleaned.dark;
        record.states[0].backColor = cleaned.back;
        record.states[0].data = ImageElementBytes(cleaned.picture, sourceKind, sourceItem);
        // The base state starts as an exact copy of the current state's element.
        record.states[1].data = record.states[0].data;
        record.dataSize = int32_t(record.states[0].data.size());
    } catch (const std::bad_alloc&) {
        ReportAllocationFailure(registry);
        return std::nullopt;
    }
    return AddSymbol(registry, std::move(record), std::move(cleaned.picture), sourceKind,
                     sourceItem);
}

}  // namespace nv
