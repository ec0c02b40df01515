/*
 * Paints the element details table into one bitmap. Each listed row gets its background, the made
 * line in grey above the current line in black, and a rule along its lowest pixel; an optional
 * final "…" line follows. Each text goes through a cell bitmap as wide as its column, so text
 * longer than the column is cut at its right edge instead of running into the next column.
 * DetailsTableHeight sizes the bitmap and must agree with the row layout drawn here.
 */
#include "properties/details_table.h"

#include <algorithm>

#include "platform/text.h"

namespace nv {

namespace {

constexpr Colour kGround = 0xFFFFFF;
constexpr Colour kStripe = Rgb(244, 247, 250);  // every second row, so the pairs read as one
constexpr Colour kRule = Rgb(200, 208, 216);
constexpr Colour kMadeInk = Rgb(96, 96, 96);  // the upper line, as made, in grey
constexpr Colour kCurrentInk = 0x000000;
constexpr std::string_view kFrom = "から";
constexpr std::string_view kMore = "…";

FontSpec TableFont() {
    FontSpec font;
    font.face = "ＭＳ ゴシック";
    font.cellHeight = 13;
    return font;
}

// `text` in the column from `left` to `right`, cut off at its edge.
void DrawCell(Bitmap& table, int left, int right, int top, std::string_view text, Colour ink,
              Colour ground) {
    if (text.empty() || right <= left) return;
    const FontSpec font = TableFont();
    Bitmap cell(right - left, kDetailsLineHeight, ground);
    // The text is centred in its 16-pixel line: (16 - 13) / 2 puts it one pixel down.
    DrawText(cell, 0, (kDetailsLineHeight - font.cellHeight) / 2, font, text, ink, ground, false);
    table.CopyFrom(cell, {0, 0, cell.Width(), cell.Height()}, left, top);
}

void DrawDetailLine(Bitmap& table, int top, const DetailLine& line, Colour ink, Colour ground) {
    const DetailsColumns c = kDetailsColumns;
    // Each cell stops a few pixels short of the next column's left edge, which keeps a gap between
    // neighbouring texts; the last cell ends two pixels inside the table.
    DrawCell(table, c.name, c.topLeft - 4, top, line.name, ink, ground);
    DrawCell(table, c.topLeft, c.from - 2, top, line.topLeft, ink, ground);
    DrawCell(table, c.from, c.bottomRight - 2, top, kFrom, ink, ground);
    DrawCell(table, c.bottomRight, c.font - 4, top, line.bottomRight, ink, ground);
    DrawCell(table, c.font, kDetailsTableWidth - 2, top, line.font, ink, ground);
}

}  // namespace

int DetailsTableHeight(const ElementDetails& details) {
    const int lines = int(details.rows.size()) + (details.cut ? 1 : 0);
    // Rounds up to whole groups of seven rows, with at least one group. For example, 8 lines give
    // (8 + 6) / 7 = 2 groups, which is 14 rows or 448 pixels; no rows at all still give 7 rows.
    const int rows = std::max(1, (lines + kDetailsRowsRounding - 1) / kDetailsRowsRounding) *
                     kDetailsRowsRounding;
    return rows * kDetailsRowHeight;
}

Bitmap DrawDetailsTable(const ElementDetails& details) {
    // The bitmap starts on the plain ground, so the rounding rows below the last listed one stay
    // empty.
    Bitmap table(kDetailsTableWidth, DetailsTableHeight(details), kGround);
    for (size_t i = 0; i < details.rows.size(); ++i) {
        const int top = int(i) * kDetailsRowHeight;
        // Odd rows are striped and even rows are plain.
        const Colour ground = i % 2 ? kStripe : kGround;
        table.FillRect({0, top, kDetailsTableWidth, kDetailsRowHeight}, ground);
        DrawDetailLine(table, top, details.rows[i].made, kMadeInk, ground);
        DrawDetailLine(table, top + kDetailsLineHeight, details.rows[i].current, kCurrentInk,
                       ground);
        // The rule is drawn after both lines, so it lies on top along the row's bottom pixel.
        table.DrawLine(0, top + kDetailsRowHeight - 1, kDetailsTableWidth - 1,
                       top + kDetailsRowHeight - 1, kRule);
    }
    if (details.cut) {
        const int top = int(details.rows.size()) * kDetailsRowHeight;
        // The mark takes the row after the last listed one, and its cell runs to the table's right
        // edge.
        DrawCell(table, kDetailsColumns.name, kDetailsTableWidth, top, kMore, kCurrentInk, kGround);
    }
    return table;
}

}  // namespace nv
