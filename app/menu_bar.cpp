/*
 * Hit-tests, highlights and tracks the picture menu bar. The highlight and the pressed frame are
 * painted only onto the strip window's surface, so RestoreMenuBar removes them by copying the kept
 * picture back. ShowMenuFace writes into both the kept picture and the surface, so a changed face
 * survives later restores. MenuBarTrack ties these together: it highlights the item under the
 * pointer, runs its action after a click, and restores the strip once the pointer leaves.
 */
#include "app/menu_bar.h"

#include "app/menu_actions.h"
#include "app/polling.h"

namespace nv {

namespace {

constexpr Colour kFrameDark = 0x080808;
constexpr Colour kFrameLight = 0xD8D8D8;

bool Inside(const MenuItemRange& range, Point p) {
    return p.x >= range.x1 && p.x <= range.x2 && p.y >= range.top && p.y <= range.bottom;
}

Rect ItemBox(const MenuItemRange& range) {
    // The box reaches 3 pixels beyond each end of the hit range. With x1 10 and x2 20 it starts at
    // x 7 and is 17 wide, covering 7..23, the same columns as the frame's outer ring.
    return {range.x1 - 3, range.top, range.x2 - range.x1 + 7, range.bottom - range.top + 1};
}

}  // namespace

int MenuItemAt(Point client) {
    const auto ranges = MenuItemRanges();
    for (int item = 0; item < kMenuItemCount; ++item) {
        const MenuItemRange& range = ranges[item];
        // The first item whose columns hold the pointer decides the answer. If the pointer is
        // outside that item's rows, the answer is kNoMenuItem and later items are not tried.
        if (client.x >= range.x1 && client.x <= range.x2) {
            return client.y >= range.top && client.y <= range.bottom ? item : kNoMenuItem;
        }
    }
    return kNoMenuItem;
}

void HighlightMenuItem(App& app, int item) {
    const Rect box = ItemBox(MenuItemRanges()[item]);
    // Only pixels in the bar's blue change, so the item's drawn label stays visible on the grey.
    app.ws->Surface(app.windows.menuBar).ReplaceColour(box, kMenuBarBlue, kMenuHighlight);
    app.ws->Repaint(app.windows.menuBar, box);
}

void DrawPressedFrame(App& app, int item, bool pressed) {
    const MenuItemRange& range = MenuItemRanges()[item];
    Bitmap& strip = app.ws->Surface(app.windows.menuBar);
    // Dark top and left edges with light bottom and right edges make the item look sunken. With
    // `pressed` false both rings are painted in the highlight grey, which erases the frame and
    // leaves the highlight.
    const Colour dark = pressed ? kFrameDark : kMenuHighlight;
    const Colour light = pressed ? kFrameLight : kMenuHighlight;
    const int top = range.top, bottom = range.bottom;
    const int x1 = range.x1, x2 = range.x2;
    // Outer ring.
    for (int x = x1 - 3; x <= x2 + 3; ++x) strip.SetPixel(x, top, dark);
    for (int y = top; y <= bottom - 1; ++y) strip.SetPixel(x1 - 3, y, dark);
    for (int x = x1 - 3; x <= x2 + 3; ++x) strip.SetPixel(x, bottom - 1, light);
    for (int y = top; y <= bottom - 1; ++y) strip.SetPixel(x2 + 3, y, light);
    // Inner ring.
    for (int x = x1 - 2; x <= x2 + 2; ++x) strip.SetPixel(x, top + 1, dark);
    for (int y = top + 1; y <= bottom; ++y) strip.SetPixel(x1 - 2, y, dark);
    for (int x = x1 - 2; x <= x2 + 2; ++x) strip.SetPixel(x, bottom, light);
    for (int y = top + 1; y <= bottom; ++y) strip.SetPixel(x2 + 2, y, light);
    app.ws->Repaint(app.windows.menuBar, ItemBox(range));
}

void RestoreMenuBar(App& app) {
    const Bitmap& picture = app.pictures.menuBar;
    app.ws->Surface(app.windows.menuBar)
        .CopyFrom(picture, {0, 0, picture.Width(), picture.Height()}, 0, 0);
    app.ws->Repaint(app.windows.menuBar, {0, 0, picture.Width(), picture.Height()});
}

void ShowMenuFace(App& app, MenuFace face) {
    const Bitmap& picture = app.pictures.menuFaces[size_t(face)];
    const Point at = MenuFacePosition(face);
    const Rect whole{0, 0, picture.Width(), picture.Height()};
    app.pictures.menuBar.CopyFrom(picture, whole, at.x, at.y);
    app.ws->Surface(app.windows.menuBar).CopyFrom(picture, whole, at.x, at.y);
    app.ws->Repaint(app.windows.menuBar, {at.x, at.y, picture.Width(), picture.Height()});
}

void MenuBarTrack(App& app) {
    WindowSystem& ws = *app.ws;
    const WindowId strip = app.windows.menuBar;
    const int item = MenuItemAt(ws.ToClient(strip, ws.CursorPos()));
    app.loop.hoveredItem = item;
    if (item == kNoMenuItem) {
        if (ws.LeftButtonDown()) ws.Activate(app.windows.main);
        return;
    }
    const MenuItemRange& range = MenuItemRanges()[item];
    HighlightMenuItem(app, item);
    const auto stillOnItem = [&] {
        const Point cursor = ws.CursorPos();
        return ws.WindowAt(cursor) == strip && Inside(range, ws.ToClient(strip, cursor));
    };
    while (stillOnItem() && !InputStalled(ws)) {
        if (ws.LeftButtonDown()) {
            ws.Activate(app.windows.main);
            DrawPressedFrame(app, item, true);
            WaitForLeftRelease(app);
            DrawPressedFrame(app, item, false);
            // The action runs only after the button is released and the frame is back to plain
            // highlight.
            RunMenuItem(app, item);
            // An action can end the program; tracking then stops without restoring the strip.
            if (!app.loop.running) return;
        }
        ws.PumpEvents();
    }
    RestoreMenuBar(app);
    app.loop.hoveredItem = kNoMenuItem;
    // A press that ends tracking off the item gives activation to the main window.
    if (ws.LeftButtonDown()) ws.Activate(app.windows.main);
}

}  // namespace nv
