/*
 * Maps between the library window and a scrolled sheet. Hit testing turns a pointer position into
 * a cell, and CellInView turns a cell back into window coordinates. The drawing functions copy the
 * visible band of the sheet, light up one cell, and paint a scroll bar. Every function takes the
 * scroll as the sheet row shown at the view's top, so hit testing and drawing agree only when
 * given the same value.
 */
#include "library/sheet_view.h"

#include <algorithm>

#include "library/library_cell.h"
#include "library/library_sheet.h"

namespace nv {

namespace {

constexpr Colour kHighlight = 0x0000FF;
constexpr Colour kHighlightOnRed = 0xFFFFFF;
// Grounds on which red ink would not show.
constexpr Colour kRedGrounds[] = {0x0000FF, 0x8000FF, 0x0080FF};

// The indicator's centre column in window coordinates. Its 7-pixel bar spans x from 626 to 632, to
// the right of the view.
constexpr int kIndicatorX = 629;
constexpr int kIndicatorHalfWidth = 3;

}  // namespace

SheetHit HitTestSheetView(Point client, int scroll, int count) {
    const Rect& view = kSheetView;
    if (client.x < view.x || client.y < view.y || client.x > view.Right() ||
        client.y > view.Bottom())
        return {};
    const int px = client.x - view.x;
    const int py = client.y - view.y + scroll;
    // For example, the client point (116, 94) with scroll 0 gives px 80 and py 10, so n = 0 * 8 +
    // 80 / 74 = 1, at offset 6 within the pitch.
    const int n = kCellsPerRow * (py / kCellPitch) + px / kCellPitch;
    // Offsets up to kCellSize count, both included. The view's last column, px 576, falls in
    // column 7 at offset 58, which is still a cell. A position past the last entry is a Gap with
    // cell -1.
    if (n < count && px % kCellPitch <= kCellSize && py % kCellPitch <= kCellSize)
        return {SheetSpot::Cell, n};
    return {SheetSpot::Gap, -1};
}

// For example, a 280-pixel sheet scrolls at most 74, and a 206-pixel sheet does not scroll.
int MaxSheetScroll(int sheetHeight) { return std::max(0, sheetHeight - kSheetView.height); }

Point CellInView(int n, int scroll) {
    const Point cell = CellPosition(n);
    return {kSheetView.x + cell.x, kSheetView.y + cell.y - scroll};
}

void DrawSheetView(Bitmap& surface, const Bitmap& sheet, int scroll) {
    surface.CopyFrom(sheet, {0, scroll, kSheetView.width, kSheetView.height}, kSheetView.x,
                     kSheetView.y);
}

Colour HighlightColour(Colour symbolBack) {
    // Only an exact match with one of the listed grounds switches to the alternate highlight;
    // nearby shades keep the normal one.
    const bool red = std::find(std::begin(kRedGrounds), std::end(kRedGrounds), symbolBack) !=
                     std::end(kRedGrounds);
    return red ? kHighlightOnRed : kHighlight;
}

void HighlightCell(Bitmap& surface, int n, int scroll, Colour symbolBack) {
    const Colour light = HighlightColour(symbolBack);
    const Point at = CellInView(n, scroll);
    // The lit square leaves kCellRing pixels unlit on each side of the cell.
    const int last = kCellSize - 1 - kCellRing;
    // Clips the rows to the view's top and to Bottom() - 1, so a cell scrolled partly out of view
    // lights nothing outside the view.
    const int top = std::max(at.y + kCellRing, kSheetView.y);
    const int bottom = std::min(at.y + last, kSheetView.Bottom() - 1);
    const int left = std::max(at.x + kCellRing, 0);
    const int right = std::min(at.x + last, surface.Width() - 1);
    for (int y = std::max(top, 0); y <= bottom && y < surface.Height(); ++y) {
        const auto row = surface.Scanline(y);
        for (int x = left; x <= right; ++x) {
            // Pixels in the symbol's ground keep that colour, so only the ink changes.
            if (row[size_t(x)] != symbolBack) row[size_t(x)] = light;
        }
    }
}

void DrawScrollIndicator(Bitmap& surface, int scroll, int sheetHeight, Colour track, Colour thumb) {
    const Rect& view = kSheetView;
    const int left = kIndicatorX - kIndicatorHalfWidth;
    const int width = 2 * kIndicatorHalfWidth + 1;
    surface.FillRect({left, view.y, width, view.height}, track);
    // The thumb is to the track what the view is to the sheet: its length shows how much of
    // the sheet the view holds, its place where the view lies.
    const int height = std::max(1, sheetHeight);
    // For example, a 280-pixel sheet scrolled by 74 puts the thumb 74 * 206 / 280 = 54 rows down
    // and makes it 151 long. The int64 products cannot overflow for int inputs.
    const int thumbTop = view.y + int(int64_t(scroll) * view.height / height);
    // The thumb is at least 6 pixels long and is cut so that it ends at the view's Bottom().
    const int thumbLength = std::max(6, int(int64_t(view.height) * view.height / height));
    surface.FillRect(
        {left + 1, thumbTop, width - 2, std::min(thumbLength, view.Bottom() - thumbTop)}, thumb);
}

}  // namespace nv
