/*
 * Paints the symbol deletion panel as a list of shapes on a plain ground, all handed to
 * PaintShapes in one call. The shapes are a title band, an outline, a frame around the place for
 * the cell's picture, three question lines and two answer boxes. The band is listed before the
 * outline, and each button adds its face, then its edge, then its caption. The button rectangles
 * are the header's kDeletionYesBox and kDeletionNoBox, so the painted boxes match those constants
 * exactly.
 */
#include "resources/deletion_panel.h"

#include <string>
#include <string_view>
#include <vector>

#include "platform/text.h"
#include "resources/shapes.h"

namespace nv {

namespace {

using K = Shape::Kind;

constexpr Colour kGround = Rgb(236, 233, 216);
constexpr Colour kBand = Rgb(0, 0, 143);
constexpr Colour kBandText = Rgb(255, 255, 255);
constexpr Colour kOutline = Rgb(64, 64, 64);
constexpr Colour kQuestionText = Rgb(0, 0, 0);
constexpr Colour kButtonFace = Rgb(244, 244, 240);
constexpr Colour kButtonEdge = Rgb(0, 60, 116);
constexpr Colour kCellFrame = Rgb(128, 128, 128);

constexpr std::string_view kFace = "ＭＳ ゴシック";
constexpr int kBandHeight = 26;
constexpr int kTitleSize = 16;
constexpr int kQuestionSize = 16;
constexpr int kCaptionSize = 14;

constexpr std::string_view kTitle = "記号の削除";
constexpr std::string_view kQuestionLines[] = {"この記号をユーザーズ記号", "ライブラリーから",
                                               "削除しますか？"};
constexpr Point kQuestionAt = {146, 38};
constexpr int kQuestionLineStep = 20;

struct Button {
    Rect box;
    std::string_view caption;
};
constexpr Button kButtons[] = {{kDeletionYesBox, "はい(Y)"}, {kDeletionNoBox, "いいえ(N)"}};

Shape Box(K kind, Colour colour, Rect r) {
    Shape shape;
    shape.kind = kind;
    shape.colour = colour;
    // A box keeps its corner in the first point and its width and height in the second, not the
    // opposite corner.
    shape.points = {{r.x, r.y}, {r.width, r.height}};
    return shape;
}

Shape Text(std::string_view text, Point at, int size, Colour colour, bool bold = false) {
    Shape shape;
    shape.kind = K::Text;
    shape.colour = colour;
    shape.points = {at};
    shape.text = std::string(text);
    shape.face = std::string(kFace);
    shape.size = size;
    shape.bold = bold;
    return shape;
}

// The caption in the middle of its box, as the font draws it.
Point CaptionPlace(const Button& button) {
    FontSpec font;
    font.face = std::string(kFace);
    font.cellHeight = kCaptionSize;
    font.smooth = false;
    const Size size = MeasureText(font, button.caption);
    // The caption is centred by its measured size: a caption 56 pixels wide in the 86-wide はい box
    // starts at 180 + 15 = 195.
    return {button.box.x + (button.box.width - size.width) / 2,
            button.box.y + (button.box.height - size.height) / 2};
}

}  // namespace

Bitmap PaintDeletionPanel() {
    Bitmap panel(kDeletionPanelWidth, kDeletionPanelHeight, kGround);
    // The title sits 12 pixels in and (26 - 16) / 2 = 5 down, which centres its 16-pixel cell in
    // the band. The cell frame lies two pixels outside kDeletionCellPlace, at 70, 44, sized 58 by
    // 58.
    std::vector<Shape> shapes = {
        Box(K::Box, kBand, {0, 0, kDeletionPanelWidth, kBandHeight}),
        Text(kTitle, {12, (kBandHeight - kTitleSize) / 2}, kTitleSize, kBandText, true),
        Box(K::Frame, kOutline, {0, 0, kDeletionPanelWidth, kDeletionPanelHeight}),
        Box(K::Frame, kCellFrame,
            {kDeletionCellPlace.x - 2, kDeletionCellPlace.y - 2, kDeletionCellPlace.width + 4,
             kDeletionCellPlace.height + 4}),
    };
    int y = kQuestionAt.y;
    // The lines fall at y 38, 58 and 78, each 20 below the one before.
    for (std::string_view line : kQuestionLines) {
        shapes.push_back(Text(line, {kQuestionAt.x, y}, kQuestionSize, kQuestionText));
        y += kQuestionLineStep;
    }
    for (const Button& button : kButtons) {
        // Face, edge and caption are added in that order, so the edge follows the face over the
        // same rectangle.
        shapes.push_back(Box(K::Box, kButtonFace, button.box));
        shapes.push_back(Box(K::Frame, kButtonEdge, button.box));
        shapes.push_back(Text(button.caption, CaptionPlace(button), kCaptionSize, kQuestionText));
    }
    PaintShapes(panel, {0, 0}, shapes);
    return panel;
}

}  // namespace nv
