/*
 * Each pass records the window under the pointer in app.loop.hoverWindow and picks that window's
 * pointer handling. The fixed windows are matched first by identity. Then the library windows, the
 * element details window and the graph picture each get a chance to claim it, in that order. Any
 * window still unclaimed is looked up as a symbol window. Over the edit boxes, hovering moves the
 * keyboard focus.
 */
#include "app/hover_dispatch.h"

#include <algorithm>

#include "app/element_details_window.h"
#include "app/library_pointer.h"
#include "app/menu_bar.h"
#include "app/properties_page.h"
#include "app/status_bar.h"
#include "app/symbol_gestures.h"
#include "app/text_page.h"
#include "compose/enclosing_drag.h"
#include "compose/symbol_cursor.h"

namespace nv {

namespace {

// True when the active window is the graph form or one of the first kKeyboardKeepingToolWindows
// tool windows; hovering over edit1 then leaves their focus alone.
bool ToolWindowActive(const App& app) {
    const WindowId active = app.ws->ActiveWindow();
    if (active == kNoWindow) return false;
    if (active == app.graph.form.window) return true;
    return std::any_of(app.toolWindows.begin(),
                       app.toolWindows.begin() + kKeyboardKeepingToolWindows,
                       [active](WindowId tool) { return tool == active; });
}

void OverPanel(App& app) {
    WindowSystem& ws = *app.ws;
    // Read once: a tap shorter than a pass is answered down only to the first question.
    const bool leftDown = ws.LeftButtonDown();
    // A press over the panel brings the main window forward before anything else.
    if (leftDown || ws.RightButtonDown()) ws.Activate(app.windows.main);
    const PageState& page = app.page;
    const Point p = ws.ToClient(app.windows.panel, ws.CursorPos());
    // A point outside the page rectangle does nothing; its edges count as inside.
    if (p.x < page.pageLeft || p.x > page.pageLeft + page.pageWidth || p.y < page.pageTop ||
        p.y > page.pageTop + page.pageHeight) {
        return;
    }
    if (page.pageKind == page::kProperties) {
        PropertiesPagePointer(app, leftDown);
        return;
    }
    // Palette pages take no drag.
    if (page.pageKind >= page::kFirstPalette && page.pageKind <= page::kLastPalette) return;
    if (leftDown) DragScroll(app);
}

void OverSymbol(App& app, WindowId window) {
    const int index = FindSymbolByWindow(app.symbols, window);
    // Index 0 means no symbol has this window.
    if (index == 0) return;
    app.symbols.curSym = index;
    TrackSymbolCursor(ComposeHostOf(app), app.compose, index);
}

}  // namespace

void HoverDispatch(App& app) {
    WindowSystem& ws = *app.ws;
    const Point cursor = ws.CursorPos();
    const WindowId window = ws.WindowAt(cursor);
    app.loop.hoverWindow = window;
    if (window == kNoWindow) return;
    const FixedWindows& fixed = app.windows;
    if (window == fixed.main) {
        // Over the work area the status texts are cleared; a right press starts the enclosing
        // drag.
        SetStatusTexts(app, {});
        if (ws.RightButtonDown()) TrackEnclosingDrag(ComposeHostOf(app), app.compose);
    } else if (window == fixed.edit1) {
        // Edit1 takes the focus only when no keyboard-keeping tool window is active; edit2 takes
        // it in every case.
        if (!ToolWindowActive(app) && ws.FocusWindow() != fixed.edit1) ws.SetFocus(fixed.edit1);
    } else if (window == fixed.edit2) {
        if (ws.FocusWindow() != fixed.edit2) ws.SetFocus(fixed.edit2);
    } else if (window == fixed.menuBar) {
        const int y = ws.ToClient(fixed.menuBar, cursor).y;
        // Only rows 32 to 75 of the menu bar are tracked; elsewhere a press just activates the
        // main window.
        if (y > 31 && y < 76) {
            MenuBarTrack(app);
        } else if (ws.LeftButtonDown() || ws.RightButtonDown()) {
            ws.Activate(fixed.main);
        }
    } else if (window == fixed.panel) {
        OverPanel(app);
    } else if (LibraryWindowPointer(app, window)) {
        // a library window's sheet, or the window moved by its band
    } else if (ElementDetailsPointer(app, window)) {
        // the element details window: its table scrolls by dragging
    } else if (graph::GraphPicturePointer(app.graph, ws, window)) {
        // the help tabs and the help area of the graph information window
    } else {
        OverSymbol(app, window);
    }
}

}  // namespace nv
