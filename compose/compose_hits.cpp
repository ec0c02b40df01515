/*
 * Builds one symbol out of several symbol windows. BuildComposite scans the hits once to find the
 * bounding box of what they show and whether their colours agree. It then draws each hit into one
 * shared canvas in drawOrder and, while that stays possible, gathers copies of their elements
 * shifted onto that canvas. ComposeHits turns the result into a symbol that carries element data,
 * or into a flat image symbol when a part was rotated, cut by its window or had elements that
 * could not be walked.
 */
#include "compose/compose_hits.h"

#include <algorithm>
#include <climits>

#include "compose/edge_rect.h"
#include "compose/element_layout.h"
#include "symbols/clean_and_crop.h"
#include "symbols/image_symbol.h"

namespace nv {

namespace {

// One side of the content: the margin before the bitmap, the bitmap's length and the margin
// after it. A negative margin cuts the bitmap.
struct ContentSide {
    // `at` is where the shown part begins in the window, `source` where it begins in the bitmap
    // and `length` how much of it is shown; `cut` records that a margin was negative.
    int at = 0;
    int source = 0;
    int length = 0;
    bool cut = false;
};

ContentSide Side(int marginBefore, int length, int marginAfter) {
    ContentSide side{marginBefore, 0, length, false};
    // A negative leading margin skips that many bitmap pixels: margins -3 and -2 around a 20-pixel
    // side give at 0, source 3, length 15.
    if (side.at < 0) {
        side.length += side.at;
        side.source = -side.at;
        side.at = 0;
        side.cut = true;
    }
    if (marginAfter < 0) {
        side.length += marginAfter;
        side.cut = true;
    }
    return side;
}

EdgeRect PlacedContent(const SymbolRecord& record, const ContentArea& area) {
    // The shown part's first and last pixels in main-window pixels, counted from the main window's
    // outer corner as the placement is.
    return EdgeRect::From(area.inWindow).Shifted(record.windowLeft, record.windowTop);
}

// Copies the content of `slot` onto the canvas at (dx, dy): background pixels in the
// composite's back colour, ink in its own colour or, with `inkInTextColour`, in the
// composite's text colour.
void DrawContent(Composite& composite, const SymbolSlot& slot, const ContentArea& area, int dx,
                 int dy, bool inkInTextColour) {
    // Only the low 24 bits are compared, so a pixel matches the symbol's back colour whatever its
    // top byte holds.
    const Colour back = slot.record.states[1].backColor & 0x00FFFFFF;
    const Bitmap& bitmap = slot.bitmap;
    Bitmap& canvas = composite.canvas;
    // Only what lies in both the bitmap and the canvas is read and written.
    const int x0 = std::max({0, -area.source.x, -dx});
    const int y0 = std::max({0, -area.source.y, -dy});
    // Each bound is the tightest of three: the shown area, the bitmap from `source` on and the
    // canvas from (dx, dy) on. A part lying partly off the canvas is clipped rather than written
    // outside it.
    const int x1 =
        std::min({area.inWindow.width, bitmap.Width() - area.source.x, canvas.Width() - dx});
    const int y1 =
        std::min({area.inWindow.height, bitmap.Height() - area.source.y, canvas.Height() - dy});
    for (int y = y0; y < y1; ++y) {
        const Colour* from = bitmap.Scanline(area.source.y + y).data() + area.source.x;
        Colour* to = canvas.Scanline(dy + y).data() + dx;
        for (int x = x0; x < x1; ++x) {
            const Colour c = from[x] & 0x00FFFFFF;
            to[x] = c == back ? composite.backColor : inkInTextColour ? composite.textColor : c;
        }
    }
}

// Pixels of the image element at `offset` in `bytes` that are `from` become `to`, kept as the
// element stores them: red, green, blue, 0.
bool RecolourImageBackground(StateData& bytes, size_t offset, Colour from, Colour to) {
    const std::optional<ElementHeader> header = ElementHeaderAt(bytes, offset);
    // The element must hold at least its own header and the image's small header before any pixel
    // is touched.
    if (!header || size_t(header->elementSize) < kElementHeaderSize + kImagePayloadHeader)
        return false;
    ByteReader sizes(std::span<const uint8_t>(bytes).subspan(offset + kElementHeaderSize, 4));
    const int width = sizes.I16(), height = sizes.I16();
    if (width <= 0 || height <= 0) return false;
    const size_t pixels = size_t(width) * size_t(height);
    const size_t first = offset + kElementHeaderSize + kImagePayloadHeader;
    // Refuses an image whose pixels, four bytes each, would run past the element's end; nothing is
    // recoloured then.
    if (pixels * 4 > size_t(header->elementSize) - kElementHeaderSize - kImagePayloadHeader)
        return false;
    for (size_t i = 0; i < pixels; ++i) {
        uint8_t* p = bytes.data() + first + 4 * i;
        // `from` has a zero top byte, so only pixels whose fourth byte is 0 are recoloured.
        const Colour c = Colour(p[0]) | Colour(p[1]) << 8 | Colour(p[2]) << 16 | Colour(p[3]) << 24;
        if (c != from) continue;
        p[0] = uint8_t(RedOf(to));
        p[1] = uint8_t(GreenOf(to));
        p[2] = uint8_t(BlueOf(to));
        p[3] = 0;
    }
    return true;
}

int16_t Moved(int16_t value, int by) {
    // Moves a coordinate, clamped to the 16-bit range: 32760 moved by 20 stays at 32767.
    return int16_t(std::clamp(int(value) + by, int(INT16_MIN), int(INT16_MAX)));
}

}  // namespace

std::optional<ContentArea> ContentRect(const SymbolSlot& slot) {
    const SymbolRecord& record = slot.record;
    const SymbolState& base = record.states[1];
    // When hasImage is -1, the stored bitmap size is not used and the slot's real bitmap gives the
    // lengths.
    const bool rotated = record.hasImage == -1;
    const ContentSide x =
        Side(base.marginLeft, rotated ? slot.bitmap.Width() : base.bitmapWidth, base.marginRight);
    const ContentSide y =
        Side(base.marginTop, rotated ? slot.bitmap.Height() : base.bitmapHeight, base.marginBottom);
    if (x.length <= 0 || y.length <= 0) return std::nullopt;
    return ContentArea{{x.at, y.at, x.length, y.length}, {x.source, y.source}, x.cut || y.cut};
}

bool AppendElements(Composite& composite, const SymbolRecord& source, int dx, int dy) {
    const SymbolState& base = source.states[1];
    const std::optional<std::vector<ElementSpan>> elements =
        WalkElements(base.data, source.dataSize, source.elementCount);
    if (!elements) return false;
    // Elements are gathered in a separate buffer, so a failed image recolour returns false with
    // the composite unchanged.
    StateData added;
    for (const ElementSpan& element : *elements) {
        const size_t at = added.size();
        const auto begin = base.data.begin() + std::ptrdiff_t(element.offset);
        added.insert(added.end(), begin, begin + element.header.elementSize);
        ElementHeader header = element.header;
        // Element positions move onto the canvas by the source's offset within it.
        header.elementX = Moved(header.elementX, dx);
        header.elementY = Moved(header.elementY, dy);
        PutElementHeader(added, at, header);
        if (header.elementKind == kKindImage &&
            !RecolourImageBackground(added, at, base.backColor & 0x00FFFFFF, composite.backColor))
            return false;
    }
    // Kind bits and the count are added only after every element was copied.
    composite.elements.insert(composite.elements.end(), added.begin(), added.end());
    for (const ElementSpan& element : *elements) {
        composite.kind |=
            uint8_t(element.header.elementKind & (kKindText | kKindImage | kKindGraph));
        ++composite.elementCount;
    }
    return true;
}

std::optional<Composite> BuildComposite(const SymbolRegistry& registry,
                                        const std::vector<int>& hits,
                                        const std::vector<int>& drawOrder) {
    Composite composite;
    EdgeRect box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    bool first = true;
    for (int index : hits) {
        if (!registry.IsLive(index)) continue;
        const SymbolSlot& slot = registry.slots[size_t(index)];
        const std::optional<ContentArea> area = ContentRect(slot);
        if (!area) continue;
        // Once one part forces a flat image, no element data is gathered for any part.
        if (slot.record.hasImage == -1 || area->cut) composite.needsFlatImage = true;
        const EdgeRect placed = PlacedContent(slot.record, *area);
        box = {std::min(box.left, placed.left), std::min(box.top, placed.top),
               std::max(box.right, placed.right), std::max(box.bottom, placed.bottom)};
        const SymbolState& base = slot.record.states[1];
        // The first hit that shows something sets the colours; later hits only record whether they
        // differ.
        if (first) {
            composite.textColor = base.textColor & 0x00FFFFFF;
            composite.backColor = base.backColor & 0x00FFFFFF;
            first = false;
            continue;
        }
        if ((base.textColor & 0x00FFFFFF) != composite.textColor) composite.textColorsDiffer = true;
        if ((base.backColor & 0x00FFFFFF) != composite.backColor) composite.backColorsDiffer = true;
    }
    if (first) return std::nullopt;

    if (composite.textColorsDiffer) composite.textColor = registry.defaultTextColor & 0x00FFFFFF;
    if (composite.backColorsDiffer) composite.backColor = registry.defaultBackColor & 0x00FFFFFF;
    // Ink that kept its own colour could now vanish on the new ground (white on black and
    // white on red make white on white): when the colours had to fall back, every ink pixel
    // takes the composite's text colour.
    bool fellBack = false;
    if (composite.textColor == composite.backColor) {
        composite.textColor = registry.defaultTextColor & 0x00FFFFFF;
        composite.backColor = registry.defaultBackColor & 0x00FFFFFF;
        fellBack = true;
    }
    // Ink keeps its own colours only when every text colour agreed and no fallback happened.
    const bool inkInTextColour = composite.textColorsDiffer || fellBack;

    composite.origin = {box.left, box.top};
    // Width and height include both edges: contents spanning x 10..29 give a canvas 20 pixels
    // wide, filled with the back colour.
    composite.canvas = Bitmap(box.Width(), box.Height(), composite.backColor);
    if (composite.canvas.Empty()) return std::nullopt;
    // The second pass works out each area again and draws in drawOrder, so later entries paint
    // over earlier ones where they overlap.
    for (int index : drawOrder) {
        if (!registry.IsLive(index)) continue;
        const SymbolSlot& slot = registry.slots[size_t(index)];
        const std::optional<ContentArea> area = ContentRect(slot);
        if (!area) continue;
        const EdgeRect placed = PlacedContent(slot.record, *area);
        const int dx = placed.left - box.left;
        const int dy = placed.top - box.top;
        DrawContent(composite, slot, *area, dx, dy, inkInTextColour);
        // If a part's elements cannot be walked, the composite turns flat; elements of earlier
        // parts stay in `elements`, but the flat path does not use them.
        if (!composite.needsFlatImage && !AppendElements(composite, slot.record, dx, dy))
            composite.needsFlatImage = true;
    }
    return composite;
}

std::optional<int> ComposeHits(const ComposeHost& host, const std::vector<int>& hits,
                               const std::vector<int>& drawOrder) {
    WindowSystem& ws = host.Ws();
    SymbolRegistry& registry = host.Symbols();
    // Nothing is built when CheckIndexAvailable refuses, and the busy state is not set then.
    if (!CheckIndexAvailable(registry)) return std::nullopt;
    ws.SetBusy(true);
    std::optional<int> made;
    // An allocation failure anywhere in building is reported and leaves `made` empty; the busy
    // state is cleared in either case.
    try {
        std::optional<Composite> composite = BuildComposite(registry, hits, drawOrder);
        if (composite && composite->needsFlatImage) {
            // The flat picture is cleaned and cropped first; when that yields nothing, no symbol
            // is made.
            if (std::optional<CleanedPicture> cleaned = CleanAndCrop(composite->canvas))
                made = NewImageSymbol(registry, std::move(*cleaned), kSourceFlattened);
        } else if (composite) {
            SymbolRecord record;
            record.kind = composite->kind;
            record.elementCount = int16_t(composite->elementCount);
            record.dataSize = int32_t(composite->elements.size());
            record.states[0].textColor = composite->textColor;
            record.states[0].backColor = composite->backColor;
            // The current state's block holds the element data twice; the state it was made
            // in follows when the symbol is finished.
            record.states[0].data = composite->elements;
            record.states[0].data.insert(record.states[0].data.end(), composite->elements.begin(),
                                         composite->elements.end());
            record.states[1].data = std::move(composite->elements);
            made = AddSymbol(registry, std::move(record), std::move(composite->canvas), 0, 0, true);
        }
    } catch (const std::bad_alloc&) {
        ReportAllocationFailure(registry);
    }
    ws.SetBusy(false);
    return made;
}

}  // namespace nv
