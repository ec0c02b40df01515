/*
 * Draws the status bar by hand on a child window along the bottom of the main window: a raised top
 * edge, up to five sunken parts holding their texts, and a size grip. The part texts come from
 * app.status.texts and each part's right edge from app.status.partEdges. SetStatusTexts stores new
 * texts and redraws only when they differ and the bar window exists, so texts can be set before
 * CreateStatusBar runs.
 */
#include "app/status_bar.h"

#include <algorithm>

#include "platform/text.h"

namespace nv {

namespace {

constexpr Colour kBarColour = 0xD8E9EC;
constexpr Colour kEdgeShadow = Rgb(160, 160, 160);
constexpr Colour kEdgeLight = Rgb(255, 255, 255);
constexpr Colour kTextColour = 0x000000;
constexpr int kGripWidth = 16;

}  // namespace

// The bar is kStatusBarHeight tall and at least 1 pixel wide, and it is drawn before it is shown
// so that it first appears complete.
void CreateStatusBar(App& app) {
    WindowSystem& ws = *app.ws;
    const Rect client = ws.ClientRect(app.windows.main);
    app.windows.statusBar = ws.CreateChild(
        app.windows.main,
        {0, client.height - kStatusBarHeight, std::max(1, client.width), kStatusBarHeight},
        kBarColour);
    DrawStatusBar(app);
    ws.Show(app.windows.statusBar);
}

void DrawStatusBar(App& app) {
    WindowSystem& ws = *app.ws;
    Bitmap& bar = ws.Surface(app.windows.statusBar);
    bar.Fill(kBarColour);
    const int width = bar.Width(), height = bar.Height();
    // A shadow line above a light line gives the raised top edge.
    bar.DrawLine(0, 0, width - 1, 0, kEdgeShadow);
    bar.DrawLine(0, 1, width - 1, 1, kEdgeLight);
    FontSpec font;
    font.face = "MS UI Gothic";
    font.cellHeight = 12;
    font.smooth = true;
    int left = 0;
    for (size_t part = 0; part < app.status.texts.size(); ++part) {
        const int edge = app.status.partEdges[part];
        // A negative edge means the part runs up to the grip; otherwise the edge is clipped to the
        // bar, and each part starts where the previous one ended. For example, a width of 600 and
        // edges 100, 250, -1 give parts 0–100, 100–250 and 250–584.
        const int right = edge < 0 ? width - kGripWidth : std::min(edge, width);
        // A part 4 pixels wide or less is skipped, but left still moves on to its edge.
        if (right - left > 4) {
            // Each part is a shallow sunken box with its text clipped to it.
            const int top = 3, bottom = height - 2;
            bar.DrawLine(left + 1, top, right - 2, top, kEdgeShadow);
            bar.DrawLine(left + 1, top, left + 1, bottom, kEdgeShadow);
            bar.DrawLine(left + 1, bottom, right - 2, bottom, kEdgeLight);
            bar.DrawLine(right - 2, top, right - 2, bottom, kEdgeLight);
            const std::string& text = app.status.texts[part];
            if (!text.empty()) {
                // With the bar 22 high, top 3 and bottom 20 give a 16-pixel-high cell, and
                // 12-pixel text sits 2 pixels down in it. Text wider than the cell is cut off at
                // its edge.
                Bitmap cell(right - left - 6, bottom - top - 2, kBarColour);
                DrawText(cell, 0, (cell.Height() - font.cellHeight) / 2, font, text, kTextColour,
                         kBarColour, false);
                bar.CopyFrom(cell, {0, 0, cell.Width(), cell.Height()}, left + 3, top + 1);
            }
        }
        left = right;
    }
    // The size grip: three diagonal ridges in the corner.
    for (int ridge = 0; ridge < 3; ++ridge) {
        // The ridges sit at 4, 8 and 12 pixels from the corner, each a shadow line with a light
        // line one pixel inside it.
        const int offset = 4 + ridge * 4;
        bar.DrawLine(width - offset, height - 2, width - 2, height - offset, kEdgeShadow);
        bar.DrawLine(width - offset + 1, height - 2, width - 2, height - offset + 1, kEdgeLight);
    }
    ws.Repaint(app.windows.statusBar);
}

void SetStatusTexts(App& app, const std::array<std::string, 5>& texts) {
    if (app.status.texts == texts) return;
    app.status.texts = texts;
    if (app.windows.statusBar != kNoWindow) DrawStatusBar(app);
}

}  // namespace nv
