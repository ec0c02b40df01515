#include "resources/menu_bar_picture.h"

#include <array>
#include <string>
#include <vector>

#include "platform/text.h"
#include "resources/shapes.h"

namespace nv {

namespace {

using K = Shape::Kind;

constexpr std::array<int, 26> kRangeList = {8,   67,  75,  99,  114, 161, 176, 223, 238,
                                            298, 313, 336, 351, 408, 424, 478, 493, 540,
                                            555, 587, 602, 646, 661, 689, 747, 780};

constexpr std::array<std::string_view, kMenuItemCount> kCaptions = {
    "操作法概略",   "開く",     "数学記号", "物理化学", "ギリシャ/italic", "記号", "外字エディタ",
    "ユーザー記号", "拡張記号", "グラフ",   "全て削除", "ヘルプ",          "",
};

constexpr Colour kWhite = Rgb(255, 255, 255);
constexpr Colour kYellow = Rgb(255, 214, 64);
constexpr Colour kAmber = Rgb(222, 166, 36);
constexpr Colour kSky = Rgb(140, 200, 255);
constexpr Colour kInk = Rgb(40, 60, 190);
constexpr Colour kRed = Rgb(235, 70, 70);
constexpr Colour kGreen = Rgb(40, 200, 70);
constexpr Colour kDarkGreen = Rgb(0, 110, 30);
constexpr Colour kDimIcon = Rgb(110, 110, 150);
constexpr Colour kDimText = Rgb(150, 150, 175);
constexpr Colour kBandLine = Rgb(70, 70, 190);
constexpr Colour kBottomLine = Rgb(0, 0, 70);

// How an item is drawn: its icon (in a 24-pixel-wide box centred on the item) and its
// caption, on one line or split over two.
// The green arrow of the input box, filled and then outlined.
const std::vector<Point> kArrowOutline = {{21, 2}, {30, 2}, {30, 20}, {13, 20}, {13, 27},
                                          {2, 16}, {13, 5}, {13, 12}, {21, 12}};

struct ItemArt {
    std::vector<Shape> icon;
    std::vector<std::string_view> captionLines;
};

Shape Make(K kind, Colour c, std::vector<Point> points, int thickness = 1) {
    Shape shape;
    shape.kind = kind;
    shape.colour = c;
    shape.points = std::move(points);
    shape.thickness = thickness;
    return shape;
}
Shape Lines(Colour c, std::vector<Point> p, int thickness = 1) {
    return Make(K::Lines, c, std::move(p), thickness);
}
Shape Poly(Colour c, std::vector<Point> p) { return Make(K::Polygon, c, std::move(p)); }
// The outline of a polygon drawn as lines: back to its first point.
std::vector<Point> Closed(std::vector<Point> p) {
    p.push_back(p.front());
    return p;
}
Shape Box(Colour c, Point at, Point size) { return Make(K::Box, c, {at, size}); }
Shape Frame(Colour c, Point at, Point size) { return Make(K::Frame, c, {at, size}); }
Shape Disc(Colour c, Point at, Point size) { return Make(K::Disc, c, {at, size}); }
Shape Glyphs(Colour c, Point at, std::string text, std::string face, int size, bool bold,
             bool italic) {
    Shape shape = Make(K::Text, c, {at});
    shape.text = std::move(text);
    shape.face = std::move(face);
    shape.size = size;
    shape.bold = bold;
    shape.italic = italic;
    return shape;
}

// Items 7 and 10 in their lively and dimmed forms.
ItemArt UserSymbolsArt(bool present) {
    const Colour body = present ? kSky : kDimIcon;
    const Colour page = present ? kWhite : kDimIcon;
    return {{Disc(body, {1, 0}, {9, 9}), Poly(body, {{0, 16}, {2, 10}, {9, 10}, {11, 16}}),
             Box(page, {13, 2}, {10, 14}), Lines(present ? kInk : kBandLine, {{15, 6}, {21, 6}}),
             Lines(present ? kInk : kBandLine, {{15, 9}, {21, 9}}),
             Lines(present ? kInk : kBandLine, {{15, 12}, {19, 12}})},
            {"ユーザー", "記号"}};
}

ItemArt DeleteAllArt(bool enabled) {
    const Colour can = enabled ? kWhite : kDimIcon;
    std::vector<Shape> icon = {
        Lines(can, {{3, 4}, {21, 4}}, 2),
        Lines(can, {{9, 1}, {15, 1}}),
        Poly(can, {{5, 7}, {19, 7}, {17, 21}, {7, 21}}),
    };
    if (enabled) {
        icon.push_back(Lines(kRed, {{8, 10}, {16, 18}}, 2));
        icon.push_back(Lines(kRed, {{16, 10}, {8, 18}}, 2));
    }
    return {icon, {"全て削除"}};
}

const std::vector<ItemArt>& Art() {
    static const std::vector<ItemArt> art = {
        // 0 操作法概略: a page of notes
        {{Box(kWhite, {5, 0}, {15, 21}), Lines(kInk, {{8, 5}, {16, 5}}),
          Lines(kInk, {{8, 9}, {16, 9}}), Lines(kInk, {{8, 13}, {16, 13}}),
          Lines(kInk, {{8, 17}, {13, 17}})},
         {"操作法概略"}},
        // 1 開く: an open folder
        {{Poly(kAmber, {{1, 3}, {8, 3}, {10, 6}, {21, 6}, {21, 20}, {1, 20}}),
          Poly(kYellow, {{5, 10}, {24, 10}, {20, 20}, {1, 20}})},
         {"開く"}},
        // 2 数学記号: a root sign over x
        {{Lines(kWhite, {{0, 13}, {3, 11}, {7, 20}, {11, 1}, {23, 1}}, 2),
          Glyphs(kYellow, {13, 3}, "x", "Times New Roman", 17, false, true)},
         {"数学記号"}},
        // 3 物理化学: a flask with liquid
        {{Poly(kSky, {{6, 13}, {18, 13}, {22, 20}, {2, 20}}), Lines(kWhite, {{7, 0}, {17, 0}}),
          Lines(kWhite, {{9, 0}, {9, 7}, {2, 20}, {22, 20}, {15, 7}, {15, 0}})},
         {"物理化学"}},
        // 4 ギリシャ/italic: Greek letters
        {{Glyphs(kWhite, {1, -2}, "αβ", "Times New Roman", 19, false, true)},
         {"ギリシャ", "/italic"}},
        // 5 記号: a table of symbols
        {{Frame(kWhite, {1, 1}, {22, 19}), Lines(kWhite, {{8, 1}, {8, 19}}),
          Lines(kWhite, {{15, 1}, {15, 19}}), Lines(kWhite, {{1, 7}, {22, 7}}),
          Lines(kWhite, {{1, 13}, {22, 13}}), Box(kYellow, {9, 8}, {6, 5})},
         {"記号"}},
        // 6 外字エディタ: a character cell and a pencil
        {{Frame(kWhite, {0, 0}, {16, 16}),
          Glyphs(kWhite, {2, 2}, "字", "ＭＳ ゴシック", 12, false, false),
          Poly(kYellow, {{13, 16}, {21, 5}, {24, 8}, {16, 18}}), Lines(kRed, {{13, 16}, {12, 18}})},
         {"外字", "エディタ"}},
        UserSymbolsArt(false),
        // 8 拡張記号: a stack of books
        {{Box(kRed, {2, 15}, {19, 6}), Box(kGreen, {4, 8}, {17, 6}), Box(kSky, {1, 1}, {19, 6}),
          Lines(kWhite, {{4, 3}, {16, 3}}), Lines(kWhite, {{7, 10}, {18, 10}}),
          Lines(kWhite, {{5, 17}, {18, 17}})},
         {"拡張記号"}},
        // 9 グラフ: axes and a curve
        {{Lines(kWhite, {{2, 0}, {2, 20}, {24, 20}}),
          Lines(kYellow, {{3, 13}, {6, 6}, {9, 3}, {12, 6}, {15, 13}, {18, 17}, {21, 15}, {23, 11}},
                2)},
         {"グラフ"}},
        DeleteAllArt(false),
        // 11 ヘルプ: a question mark in a disc
        {{Disc(kWhite, {2, 0}, {21, 21}),
          Glyphs(kInk, {7, 1}, "?", "Liberation Sans", 19, true, false)},
         {"ヘルプ"}},
        // 12 the input box's green arrow: take the text down into the work area
        {{Poly(kGreen, kArrowOutline), Lines(kDarkGreen, Closed(kArrowOutline))}, {}},
    };
    return art;
}

// The largest cell height up to `wanted` at which `text` fits in `width` pixels.
FontSpec CaptionFont(std::string_view text, int width, int wanted) {
    FontSpec font;
    font.face = "ＭＳ ゴシック";
    font.smooth = false;
    for (font.cellHeight = wanted; font.cellHeight > 8; --font.cellHeight) {
        if (MeasureText(font, text).width <= width) break;
    }
    return font;
}

constexpr int kCaptionOverhang = 3;

// Paints one item with the left edge of its box at `left` (box width `width`) on `target`.
void PaintItem(Bitmap& target, const ItemArt& art, int left, int width, int top, Colour text) {
    const int centre = left + width / 2;
    const bool twoLines = art.captionLines.size() > 1;
    PaintShapes(target, {centre - 12, top + (twoLines ? 1 : 2)}, art.icon);
    const int cell = twoLines ? 11 : 12;
    int y = twoLines ? top + 20 : top + 27;
    for (std::string_view line : art.captionLines) {
        // A caption may use the whole box the highlight covers (3 pixels beyond the hit range
        // on either side); one that must still shrink keeps the others' baseline rather than
        // their top, so that it does not stand higher than they do.
        const FontSpec font = CaptionFont(line, width + 2 * kCaptionOverhang, cell);
        const Size extent = MeasureText(font, line);
        DrawText(target, centre - extent.width / 2, y + cell - font.cellHeight, font, line, text, 0,
                 false);
        y += cell + 1;
    }
}

ItemArt FaceArt(MenuFace face) {
    switch (face) {
        case MenuFace::UserSymbolsEmpty:
            return UserSymbolsArt(false);
        case MenuFace::UserSymbolsPresent:
            return UserSymbolsArt(true);
        case MenuFace::DeleteAllDisabled:
            return DeleteAllArt(false);
        case MenuFace::DeleteAllEnabled:
            return DeleteAllArt(true);
    }
    return {};
}

bool FaceIsLively(MenuFace face) {
    return face == MenuFace::UserSymbolsPresent || face == MenuFace::DeleteAllEnabled;
}

int FaceItem(MenuFace face) {
    return face == MenuFace::UserSymbolsEmpty || face == MenuFace::UserSymbolsPresent ? 7 : 10;
}

}  // namespace

std::span<const MenuItemRange> MenuItemRanges() {
    static const std::array<MenuItemRange, kMenuItemCount> ranges = [] {
        std::array<MenuItemRange, kMenuItemCount> result{};
        for (int item = 0; item < kMenuItemCount; ++item) {
            const bool arrow = item == kInputArrowItem;
            result[item] = {kRangeList[2 * item], kRangeList[2 * item + 1], arrow ? 27 : 34,
                            arrow ? 56 : 77};
        }
        return result;
    }();
    return ranges;
}

std::string_view MenuItemCaption(int item) {
    return item >= 0 && item < kMenuItemCount ? kCaptions[item] : std::string_view{};
}

Point MenuFacePosition(MenuFace face) {
    const MenuItemRange& range = MenuItemRanges()[FaceItem(face)];
    return {range.x1, range.top};
}

Bitmap PaintMenuFace(MenuFace face) {
    const MenuItemRange& range = MenuItemRanges()[FaceItem(face)];
    const int width = range.x2 - range.x1 + 1;
    Bitmap picture(width, 44, kMenuBarBlue);
    PaintItem(picture, FaceArt(face), 0, width, 0, FaceIsLively(face) ? kWhite : kDimText);
    return picture;
}

Bitmap PaintMenuBar() {
    Bitmap strip(kMenuBarWidth, kMenuBarHeight, kMenuBarBlue);
    // The title band above the items, with the label of the input box (EDIT1 sits at 468, 9).
    FontSpec name;
    name.face = "Times New Roman";
    name.cellHeight = 24;
    name.weight = 700;
    name.italic = true;
    name.smooth = false;
    DrawText(strip, 12, 3, name, "Notavista", kWhite, 0, false);
    FontSpec label;
    label.face = "ＭＳ ゴシック";
    label.cellHeight = 14;
    label.smooth = false;
    DrawText(strip, 424, 12, label, "入力", kYellow, 0, false);
    strip.DrawLine(0, 31, 740, 31, kBandLine);
    strip.DrawLine(0, kMenuBarHeight - 1, kMenuBarWidth - 1, kMenuBarHeight - 1, kBottomLine);

    const auto ranges = MenuItemRanges();
    const auto& art = Art();
    for (int item = 0; item < kMenuItemCount; ++item) {
        const MenuItemRange& range = ranges[item];
        if (item == kInputArrowItem) {
            PaintShapes(strip, {range.x1, range.top}, art[item].icon);
            continue;
        }
        const bool dimmed = item == 7 || item == 10;
        PaintItem(strip, art[item], range.x1, range.x2 - range.x1 + 1, range.top,
                  dimmed ? kDimText : kWhite);
    }
    return strip;
}

}  // namespace nv
