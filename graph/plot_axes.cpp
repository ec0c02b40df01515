#include "graph/plot_axes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "graph/tick_labels.h"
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

// Labels drawn so far on one picture: a label that would overprint one of them is left out.
class LabelPlaces {
  public:
    bool Free(Rect place) const {
        return std::none_of(taken_.begin(), taken_.end(), [&](Rect other) {
            return place.x < other.Right() + kLabelGap && other.x < place.Right() + kLabelGap &&
                   place.y < other.Bottom() && other.y < place.Bottom();
        });
    }
    void Take(Rect place) { taken_.push_back(place); }
    const std::vector<Rect>& Taken() const { return taken_; }

  private:
    // Side by side, two labels closer than this would read as one number.
    static constexpr int kLabelGap = 3;
    std::vector<Rect> taken_;
};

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

std::vector<Rect> DrawAxes(Bitmap& picture, const PlotCanvas& canvas, bool ticks, Colour colour) {
    const Point origin = canvas.Map(0, 0);
    const GraphBounds& b = canvas.Bounds();
    picture.DrawLine(0, origin.y, picture.Width() - 1, origin.y, colour);
    picture.DrawLine(origin.x, 0, origin.x, picture.Height() - 1, colour);

    LabelPlaces places;
    if (ticks) {
        const FontSpec font = LabelFont();
        const auto drawLabel = [&](Rect place, const std::string& text) {
            if (!places.Free(place)) return;
            places.Take(place);
            DrawText(picture, place.x, place.y, font, text, colour, 0, false);
        };
        const std::vector<float> xTicks =
            TickValues(b.xMin, b.xMax, kTickSpacing / canvas.ScaleX());
        const std::vector<std::string> xLabels = TickLabels(xTicks, kXZero);
        for (size_t i = 0; i < xTicks.size(); ++i) {
            const int column = canvas.Map(xTicks[i], 0).x;
            picture.DrawLine(column, origin.y - kTickHalfLength, column, origin.y + kTickHalfLength,
                             colour);
            if (std::abs(column - origin.x) < kLabelClearance) continue;
            const Size size = MeasureText(font, xLabels[i]);
            // The labels of the end ticks are pulled in rather than cut by the canvas edge.
            const int left =
                std::clamp(column - size.width / 2, 0, std::max(0, picture.Width() - size.width));
            drawLabel({left, origin.y + kLabelOffset, size.width, size.height}, xLabels[i]);
        }
        const std::vector<float> yTicks =
            TickValues(b.yMin, b.yMax, kTickSpacing / canvas.ScaleY());
        const std::vector<std::string> yLabels = TickLabels(yTicks, kYZero);
        for (size_t i = 0; i < yTicks.size(); ++i) {
            const int row = canvas.Map(0, yTicks[i]).y;
            picture.DrawLine(origin.x - kTickHalfLength, row, origin.x + kTickHalfLength, row,
                             colour);
            const Size size = MeasureText(font, yLabels[i]);
            const int top =
                std::clamp(row - size.height / 2, 0, std::max(0, picture.Height() - size.height));
            drawLabel({origin.x + kLabelOffset, top, size.width, size.height}, yLabels[i]);
        }
    }

    // The names stand beside the axis ends, on the side away from the labels.
    const Size xName = AxisNameSize("x");
    DrawAxisName(picture, picture.Width() - xName.width - 2, origin.y - kLabelOffset - xName.height,
                 "x", colour);
    const Size yName = AxisNameSize("y");
    DrawAxisName(picture, origin.x - kLabelOffset - yName.width, 2, "y", colour);
    return places.Taken();
}

}  // namespace nv::graph
