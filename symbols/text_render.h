#pragma once
// Turning a short text into the bitmap of a text symbol. Needs the PlatformRuntime (fonts) but
// no window system, so a batch command can render without a display.
#include <string>
#include <string_view>

#include "platform/bitmap.h"
#include "platform/colour.h"
#include "platform/geometry.h"

namespace nv {

inline constexpr int kMinFontSize = 8;
inline constexpr int kMaxFontSize = 250;
inline constexpr int kSmoothFromSize = 12;  // anti-aliased glyph edges from this cell height up
inline constexpr int kCanvasSpare = 40;     // extent + 40: 10 before the text, 30 after it
inline constexpr int kTextInset = 10;

// The marker a palette uses for the radical sign; drawn as "√" at twice the size.
inline constexpr std::string_view kRootSignMarker = "鍼";

struct TextRenderInputs {
    std::string text;   // UTF-8
    int fontSize = 22;  // the font's cell height in pixels; clamped to 8..250 when rendered
    int weight = 0;     // 0 or 700
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    int charSet = 128;
    std::string face = "Times New Roman";
    Colour textColor = 0x000000;
    Colour backColor = 0xFFFFFF;
};

struct TextSymbolRendering {
    Bitmap bitmap;     // trimmed to the ink; empty when the text drew no ink
    int fontSize = 0;  // the clamped size, the one that is stored
    Size canvas;       // the drawing canvas, text extent + 40 each way
    Rect ink;          // the trimmed rectangle inside the canvas
};

int ClampFontSize(int fontSize);

TextSymbolRendering RenderTextSymbol(const TextRenderInputs& inputs);

}  // namespace nv
