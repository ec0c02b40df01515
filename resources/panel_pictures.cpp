#include "resources/panel_pictures.h"

#include "resources/markup.h"
#include "resources/page_texts.h"
#include "resources/shapes.h"

namespace nv {

namespace {

constexpr Colour kPanelLight = Rgb(255, 255, 255);
constexpr Colour kPanelShadow = Rgb(160, 160, 160);
constexpr Colour kPanelDark = Rgb(105, 105, 105);

}  // namespace

Bitmap PaintPanelBackground() {
    Bitmap strip(kPanelWidth, 8, kPanelColour);
    // A light left edge and a two-step shadow on the right set the panel off the grid.
    strip.FillRect({0, 0, 1, 8}, kPanelLight);
    strip.FillRect({kPanelWidth - 2, 0, 1, 8}, kPanelShadow);
    strip.FillRect({kPanelWidth - 1, 0, 1, 8}, kPanelDark);
    return strip;
}

Bitmap PaintOperationSummary() {
    const auto lines = OperationSummaryPage();
    const int height = 14 + int(lines.size()) * kMarkupLineHeight;
    Bitmap picture(kPagePictureWidth, height, kPanelColour);
    MarkupStyle style;
    style.x = 20;
    style.y = 10;
    RenderMarkup(picture, lines, 0, style);
    // A bullet before every heading: headings are the lines that start with a blue segment.
    Shape bullet;
    bullet.kind = Shape::Kind::Disc;
    bullet.colour = 0xFF0000;
    bullet.points = {{0, 0}, {7, 7}};
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto segments = ParseMarkupLine(lines[i]);
        if (!segments.empty() && segments.front().colour == 0xFF0000) {
            PaintShapes(picture, {8, 10 + int(i) * kMarkupLineHeight + 5}, {&bullet, 1});
        }
    }
    return picture;
}

}  // namespace nv
