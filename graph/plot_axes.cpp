#include "graph/plot_axes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "graph/format_fixed.h"
#include "platform/text.h"

namespace nv::graph {
namespace {

constexpr int kLabelHeight = 12;
constexpr int kNameHeight = 16;
// An x label this close to the y axis would run into it (and into the y labels): left out.
constexpr int kLabelClearance = 12;
constexpr float kXZero = 0.000001f;
constexpr float kYZero = 0.00001f;

FontSpec LabelFont() {
    FontSpec font;
    font.face = "ＭＳ ゴシック";
    font.cellHeight = kLabelHeight;
    font.smooth = kLabelHeight >= 12;
    return font;
}

FontSpec NameFont() {
    FontSpec font;
    font.face = "Times New Roman";
    font.cellHeight = kNameHeight;
    font.italic = true;
    font.smooth = kNameHeight >= 12;
    return font;
}

std::string Label(float value, float zero) {
    return FormatFixed(std::fabs(value) < zero ? 0.0 : double(value), "###.#");
}

// "x軸" or "y軸": the letter in italic, the kanji beside it, the pair's top-left at (x, y).
Size AxisNameSize(std::string_view letter) {
    const Size name = MeasureText(NameFont(), letter);
    const Size kanji = MeasureText(LabelFont(), "軸");
    return {name.width + kanji.width, std::max(name.height, kanji.height)};
}

void DrawAxisName(Bitmap& picture, int x, int y, std::string_view letter, Colour colour) {
    const Size name = MeasureText(NameFont(), letter);
    const Size kanji = MeasureText(LabelFont(), "軸");
    DrawText(picture, x, y, NameFont(), letter, colour, 0, false);
    DrawText(picture, x + name.width, y + name.height - kanji.height, LabelFont(), "軸", colour, 0,
             false);
}

}  // namespace

std::vector<float> TickValues(float lower, float upper, float spacing) {
    std::vector<float> values;
    if (!(spacing > 0) || !(upper >= lower)) return values;
    // Forty pixels in a range wider than single precision holds: only the upper bound's tick
    // fits (and 0 times an infinite spacing is no number).
    if (std::isinf(spacing)) return {upper};
    // A hair of slack so that a tick landing on the lower bound is not lost to rounding.
    const float slack = spacing * 1e-4f;
    // Ticks stand 40 pixels apart on a canvas of bounded size; the limit only guards the loop.
    constexpr int kMaxTicks = 1 << 16;
    for (int k = 0; k < kMaxTicks; ++k) {
        const float value = upper - float(k) * spacing;
        if (value < lower - slack) break;
        values.push_back(value);
    }
    return values;
}

void DrawAxes(Bitmap& picture, const PlotCanvas& canvas, bool ticks, Colour colour) {
    const Point origin = canvas.Map(0, 0);
    const GraphBounds& b = canvas.Bounds();
    picture.DrawLine(0, origin.y, picture.Width() - 1, origin.y, colour);
    picture.DrawLine(origin.x, 0, origin.x, picture.Height() - 1, colour);

    if (ticks) {
        const FontSpec font = LabelFont();
        for (float value : TickValues(b.xMin, b.xMax, kTickSpacing / canvas.ScaleX())) {
            const int column = canvas.Map(value, 0).x;
            picture.DrawLine(column, origin.y - kTickHalfLength, column, origin.y + kTickHalfLength,
                             colour);
            if (std::abs(column - origin.x) < kLabelClearance) continue;
            const std::string text = Label(value, kXZero);
            const Size size = MeasureText(font, text);
            // The labels of the end ticks are pulled in rather than cut by the canvas edge.
            const int left = std::clamp(column - size.width / 2, 0, std::max(0, picture.Width() - size.width));
            DrawText(picture, left, origin.y + kLabelOffset, font, text, colour, 0, false);
        }
        for (float value : TickValues(b.yMin, b.yMax, kTickSpacing / canvas.ScaleY())) {
            const int row = canvas.Map(0, value).y;
            picture.DrawLine(origin.x - kTickHalfLength, row, origin.x + kTickHalfLength, row, colour);
            const std::string text = Label(value, kYZero);
            const Size size = MeasureText(font, text);
            const int top = std::clamp(row - size.height / 2, 0, std::max(0, picture.Height() - size.height));
            DrawText(picture, origin.x + kLabelOffset, top, font, text, colour, 0, false);
        }
    }

    // The names stand beside the axis ends, on the side away from the labels.
    const Size xName = AxisNameSize("x");
    DrawAxisName(picture, picture.Width() - xName.width - 2, origin.y - kLabelOffset - xName.height,
                 "x", colour);
    const Size yName = AxisNameSize("y");
    DrawAxisName(picture, origin.x - kLabelOffset - yName.width, 2, "y", colour);
}

}  // namespace nv::graph
