#include "symbols/text_render.h"

#include <algorithm>

#include "platform/text.h"
#include "symbols/ink_trim.h"

namespace nv {

namespace {

constexpr std::string_view kRootSign = "√";

FontSpec FontFor(const TextRenderInputs& inputs, int cellHeight) {
    FontSpec font;
    font.face = inputs.face;
    font.cellHeight = cellHeight;
    font.weight = inputs.weight >= 700 ? 700 : 400;
    font.italic = inputs.italic;
    font.underline = inputs.underline;
    font.strikeOut = inputs.strikeOut;
    // Smoothing belongs to this one rendering; small text stays two-coloured so it stays sharp.
    font.smooth = cellHeight >= kSmoothFromSize;
    return font;
}

// The root sign symbol is the radical's hook alone: the glyph's overbar is cut where it
// leaves the hook. Walk down the column just left of the right edge through the bar, then take
// the last ink on the first row below it as the new right edge.
int RootSignRight(const Bitmap& canvas, Rect ink, Colour back) {
    const int x = ink.Right() - 2;
    const int last = ink.Bottom() - 1;
    int y = ink.y;
    while (y <= last && canvas.Pixel(x, y) == back) ++y;
    while (y <= last && canvas.Pixel(x, y) != back) ++y;
    if (y > last) return ink.Right() - 1;
    for (int cx = x; cx >= ink.x; --cx)
        if (canvas.Pixel(cx, y) != back) return cx;
    return ink.Right() - 1;
}

}  // namespace

int ClampFontSize(int fontSize) { return std::clamp(fontSize, kMinFontSize, kMaxFontSize); }

TextSymbolRendering RenderTextSymbol(const TextRenderInputs& inputs) {
    TextSymbolRendering result;
    result.fontSize = ClampFontSize(inputs.fontSize);
    if (inputs.text.empty()) return result;

    const bool rootSign = inputs.text == kRootSignMarker;
    const std::string_view text = rootSign ? kRootSign : std::string_view(inputs.text);
    const FontSpec font = FontFor(inputs, rootSign ? 2 * result.fontSize : result.fontSize);

    const Colour back = inputs.backColor & 0x00FFFFFF;
    const Size extent = MeasureText(font, text);
    result.canvas = {extent.width + kCanvasSpare, extent.height + kCanvasSpare};
    // The whole canvas starts as background, so the text needs no opaque cell of its own.
    Bitmap canvas(result.canvas.width, result.canvas.height, back);
    if (canvas.Empty()) return result;
    DrawText(canvas, kTextInset, kTextInset, font, text, inputs.textColor, back, false);

    std::optional<Rect> ink = InkBounds(canvas, back);
    if (!ink) return result;
    if (rootSign) ink->width = RootSignRight(canvas, *ink, back) - ink->x + 1;
    result.ink = *ink;
    result.bitmap = canvas.Crop(*ink);
    return result;
}

}  // namespace nv
