/*
 * Paints the banner of the element details window at any width. It has a grey ground, a one-pixel
 * light line at the top, a two-pixel accent and a two-pixel dark line at the bottom, and a row of
 * notation marks that cycles through kMarks.
 */
#include "resources/details_banner.h"

#include <string_view>
#include <vector>

#include "resources/shapes.h"

namespace nv {

namespace {

constexpr Colour kBand = Rgb(131, 131, 131);
constexpr Colour kEdgeLight = Rgb(178, 178, 178);
constexpr Colour kEdgeDark = Rgb(84, 84, 84);
constexpr Colour kAccent = Rgb(216, 233, 236);
constexpr int kMarkSpacing = 46;
constexpr int kMarkSize = 22;

// The marks repeat across the band in this order, each in its colour.
struct Mark {
    std::string_view text;
    Colour colour;
};
constexpr Mark kMarks[] = {
    {"∑", Rgb(255, 255, 255)}, {"∫", Rgb(255, 236, 160)}, {"√", Rgb(200, 230, 255)},
    {"π", Rgb(255, 255, 255)}, {"∞", Rgb(255, 210, 200)}, {"±", Rgb(210, 255, 210)},
    {"∂", Rgb(255, 255, 255)}, {"θ", Rgb(255, 236, 160)}, {"≦", Rgb(200, 230, 255)},
    {"Δ", Rgb(255, 210, 200)}, {"∮", Rgb(210, 255, 210)}, {"∝", Rgb(255, 255, 255)},
};

Shape Box(Rect r, Colour colour) {
    Shape box;
    box.kind = Shape::Kind::Box;
    box.colour = colour;
    box.points = {{r.x, r.y}, {r.width, r.height}};
    return box;
}

}  // namespace

Bitmap PaintDetailsBanner(int width) {
    Bitmap banner(width, kDetailsBannerHeight, kBand);
    // Rows 30 and 31 take the accent, and rows 32 and 33 the dark edge.
    std::vector<Shape> shapes = {
        Box({0, 0, width, 1}, kEdgeLight),
        Box({0, kDetailsBannerHeight - 4, width, 2}, kAccent),
        Box({0, kDetailsBannerHeight - 2, width, 2}, kEdgeDark),
    };
    const size_t markCount = sizeof kMarks / sizeof kMarks[0];
    // Marks start at x 12 and repeat every 46 pixels while a whole 22-pixel mark fits. A width of
    // 300 gives six marks, the last at 242; a width below 34 gives none.
    for (int i = 0, x = 12; x + kMarkSize <= width; ++i, x += kMarkSpacing) {
        // The index wraps, so the marks repeat after the twelfth.
        const Mark& mark = kMarks[size_t(i) % markCount];
        Shape text;
        text.kind = Shape::Kind::Text;
        text.colour = mark.colour;
        text.text = std::string(mark.text);
        text.face = "Times New Roman";
        text.size = kMarkSize;
        // Every third mark, starting with the second, is italic.
        text.italic = i % 3 == 1;
        text.points = {{x, 4}};
        shapes.push_back(std::move(text));
    }
    PaintShapes(banner, {0, 0}, shapes);
    return banner;
}

}  // namespace nv
