/*
 * Works out the texts of a symbol's properties page and paints them. PropertiesValuesOf reads the
 * record's window size and its states[1] values into strings. DrawPropertiesPage then lays those
 * strings out from top to bottom with a PageWriter, which draws label blocks from the page's
 * mark-up data list and plain value texts while keeping the running line position y. Labels are
 * found by position, so the Block enumeration must list the data list's blocks in the same order,
 * each block ending at a kPageEnd line. The drawing answers the page's final height and the place
 * of the details link.
 */
#include "properties/properties_page.h"

#include <cmath>
#include <cstdio>
#include <span>
#include <string_view>
#include <vector>

#include "platform/text.h"
#include "resources/markup.h"
#include "resources/page_texts.h"
#include "resources/panel_pictures.h"
#include "symbols/status_numbers.h"

namespace nv {

namespace {

// The label blocks of the page's data list, in their order there.
enum Block {
    kWindowSizeLabel,
    kFrameSizeLabel,
    kFramePositionLabel,
    kTextColourLabel,
    // The letters R, G and B are blocks of their own, reached by Colour3 as kRed plus 0, 1 and 2,
    // so they must stay consecutive.
    kRed,
    kGreen,
    kBlue,
    kBackColourLabel,
    kKindLabel,
    kFontSizeLabel,
    kElementCountLabel,
    kDetailsLink,
    // This is not a block; it is the number of blocks the writer looks for.
    kBlockCount,
};

constexpr std::string_view kFace = "ＭＳ ゴシック";
constexpr Colour kInk = 0x000000;
constexpr int kTop = 6;
constexpr int kItemGap = 6;  // between one label's value and the next label
constexpr int kLabelX = 2;
constexpr int kValueX = 22;
constexpr int kIndentedValueX = 28;
constexpr int kLinkX = 70;
// Left edges of the R, G and B letters, 48 pixels apart.
constexpr std::array<int, 3> kComponentX = {22, 70, 118};
constexpr int kLabelPoints = 13;
constexpr int kValuePoints = 13;
constexpr int kKindPoints = 12;
constexpr int kFontLabelPoints = 16;
constexpr int kLinkPoints = 14;

// "= 86": a colour component right-aligned in three characters after its letter.
std::string ComponentText(int component) {
    char text[8];
    // The value is masked to 0..255 and padded to three places: 86 gives "= 86" and 255 gives
    // "=255", which fits the buffer with its terminator.
    std::snprintf(text, sizeof text, "=%3d", component & 0xFF);
    return text;
}

std::array<std::string, 3> ComponentTexts(Colour colour) {
    return {ComponentText(int(RedOf(colour))), ComponentText(int(GreenOf(colour))),
            ComponentText(int(BlueOf(colour)))};
}

bool IsSimpleText(const SymbolRecord& record) {
    if (record.kind != kKindText || record.elementCount != 1) return false;
    // The header is read from the start of the states[1] data; a header that cannot be read there
    // fails the test.
    const std::optional<ElementHeader> first = ElementHeaderAt(record.states[1].data, 0);
    return first && first->elementKind == kKindText;
}

FontSpec PageFont(int points) {
    FontSpec font;
    font.face = std::string(kFace);
    font.cellHeight = CellHeightForPoints(points);
    // Smoothing is used only for cells 12 pixels tall or taller.
    font.smooth = font.cellHeight >= 12;
    return font;
}

// Draws on the page one label block or value at a time, keeping the line position.
class PageWriter {
  public:
    explicit PageWriter(Bitmap& page) : page_(page), lines_(PropertiesPage()) {
        // Each block begins one line past the previous block's kPageEnd, which the for loop's
        // increment skips over; scanning stops once kBlockCount starts are known.
        for (size_t at = 0; at < lines_.size() && starts_.size() < kBlockCount; ++at) {
            starts_.push_back(at);
            while (at < lines_.size() && lines_[at] != kPageEnd) ++at;
        }
    }

    int y = kTop;

    // The label block at (x, y); answers where its first line stands. Does not move down.
    Rect Label(Block block, int x, int points) {
        // A block the data list lacks draws nothing and answers an empty rectangle.
        if (size_t(block) >= starts_.size()) return {};
        MarkupStyle style;
        style.font = std::string(kFace);
        style.points = points;
        style.back = kPanelColour;
        style.x = x;
        style.y = y;
        // The mark-up may run over several lines, but the rectangle measures only the first line's
        // text, in the same face and size.
        RenderMarkup(page_, lines_, starts_[size_t(block)], style);
        std::string shown;
        for (const MarkupSegment& segment : ParseMarkupLine(lines_[starts_[size_t(block)]]))
            shown += segment.text;
        const Size extent = MeasureText(PageFont(points), shown);
        return {x, y, extent.width, extent.height};
    }
    // Plain black text at (x, y); answers its right edge. Does not move down.
    int Text(std::string_view text, int x, int points) {
        const FontSpec font = PageFont(points);
        const Size extent = MeasureText(font, text);
        // Empty text draws nothing and answers x unchanged.
        if (extent.width > 0 && extent.height > 0) {
            // A cell of exactly the text's size, as the mark-up draws, so nothing spills.
            Bitmap cell(extent.width, extent.height, kPanelColour);
            DrawText(cell, 0, 0, font, text, kInk, kPanelColour, true);
            page_.CopyFrom(cell, {0, 0, extent.width, extent.height}, x, y);
        }
        return x + extent.width;
    }
    void NextLine() { y += kMarkupLineHeight; }
    void NextItem() { y += kMarkupLineHeight + kItemGap; }

    // A label and its value one line lower.
    void Item(Block label, int labelPoints, std::string_view value, int valueX, int valuePoints) {
        Label(label, kLabelX, labelPoints);
        NextLine();
        Text(value, valueX, valuePoints);
        NextItem();
    }
    // A colour's label and its R, G and B on the line below, each letter in its own colour.
    void Colour3(Block label, const std::array<std::string, 3>& components) {
        Label(label, kLabelX, kLabelPoints);
        NextLine();
        for (size_t i = 0; i < components.size(); ++i) {
            // Each value starts right after the width its letter was drawn at.
            const Rect letter = Label(Block(kRed + int(i)), kComponentX[i], kValuePoints);
            Text(components[i], letter.Right(), kValuePoints);
        }
        NextItem();
    }

  private:
    Bitmap& page_;
    std::span<const std::string_view> lines_;
    std::vector<size_t> starts_;
};

}  // namespace

PropertiesValues PropertiesValuesOf(const SymbolRecord& record, int dotsPerInch) {
    // states[1] supplies every state value shown on the page.
    const SymbolState& base = record.states[1];
    PropertiesValues values;
    values.windowSize = PixelSizeText(record.windowWidth, record.windowHeight);
    values.frameSize = PixelSizeText(base.bitmapWidth, base.bitmapHeight);
    values.framePosition =
        " (" + SignedDecimal(base.marginLeft) + " ," + SignedDecimal(base.marginTop) + " )";
    values.textColour = ComponentTexts(base.textColor);
    values.backColour = ComponentTexts(base.backColor);
    values.kindName = record.kindName;
    if (IsSimpleText(record)) {
        if (const std::optional<TextSpec> spec = TextSpecAt(base.data, 0)) {
            // A dots-per-inch of zero or less falls back to 96.
            const double dpi = dotsPerInch > 0 ? dotsPerInch : 96;
            // Converts cells to points and rounds down: size 22 at 96 dpi is 72 × 22 / 96 = 16.5,
            // shown as "22 ／ 16".
            const double points = std::floor(72.0 * double(spec->fontSize) / dpi);
            values.fontSize = FontSizeText(spec->fontSize) + " ／ " +
                              (std::isfinite(points) ? std::to_string(int64_t(points)) : "―");
        }
    } else if (record.elementCount != 1) {
        values.elementCount = std::to_string(record.elementCount);
    }
    return values;
}

PropertiesDrawing DrawPropertiesPage(Bitmap& page, const PropertiesValues& values) {
    // The page is filled first because labels and texts paint only their own cells.
    page.Fill(kPanelColour);
    PageWriter writer(page);
    writer.Item(kWindowSizeLabel, kLabelPoints, values.windowSize, kValueX, kValuePoints);
    writer.Item(kFrameSizeLabel, kLabelPoints, values.frameSize, kValueX, kValuePoints);
    writer.Item(kFramePositionLabel, kLabelPoints, values.framePosition, kValueX, kValuePoints);
    writer.Colour3(kTextColourLabel, values.textColour);
    writer.Colour3(kBackColourLabel, values.backColour);
    writer.Item(kKindLabel, kLabelPoints, values.kindName, kIndentedValueX, kKindPoints);
    PropertiesDrawing drawing;
    // The font size label uses the larger 16-point letters.
    if (values.fontSize) {
        writer.Item(kFontSizeLabel, kFontLabelPoints, *values.fontSize, kIndentedValueX,
                    kValuePoints);
    }
    if (values.elementCount) {
        writer.Label(kElementCountLabel, kLabelX, kLabelPoints);
        writer.NextLine();
        writer.Text(*values.elementCount, kIndentedValueX, kValuePoints);
        // The link is drawn on the same line as the count, further right, and its rectangle is
        // returned in the drawing.
        drawing.link = writer.Label(kDetailsLink, kLinkX, kLinkPoints);
        writer.NextItem();
    }
    // y already lies past the last item's gap, so the height includes that trailing gap.
    drawing.height = writer.y;
    return drawing;
}

}  // namespace nv
