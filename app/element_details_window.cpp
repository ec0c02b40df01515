/*
 * Builds and shows the element details window for one live symbol. The table is drawn once into an
 * off-screen bitmap kept in app.properties, and a child view under a painted header shows a slice
 * of it, shifted up by tableScroll. Showing again reuses an open window, resizing it and redrawing
 * both parts; closing destroys it and resets the shared state so the next show starts afresh. The
 * pointer only drags the view vertically, within ScrollLimit.
 */
#include "app/element_details_window.h"

#include <algorithm>

#include "app/polling.h"
#include "platform/text.h"
#include "properties/details_table.h"
#include "resources/details_banner.h"
#include "resources/panel_pictures.h"

namespace nv {

namespace {

constexpr Colour kBack = kPanelColour;
constexpr Colour kInk = 0x000000;
constexpr Colour kHeadingInk = Rgb(0, 0, 128);
constexpr Colour kRule = Rgb(131, 131, 131);
constexpr int kClientWidth = kDetailsMarginX + kDetailsTableWidth + kDetailsMarginX;  // 554
constexpr int kHeadingTop = kDetailsBannerHeight + 6;
constexpr int kColumnHeadingTop = kHeadingTop + 26;
constexpr int kHeaderHeight = kColumnHeadingTop + 22;  // where the table's view begins
constexpr int kScreenReserve = 96;  // kept free below a view as tall as the screen allows
constexpr Point kOffsetFromMain{232, 96};

// Points are turned into a cell height; bold means weight 700, otherwise 400.
FontSpec Face(int points, bool bold) {
    FontSpec font;
    font.face = "ＭＳ ゴシック";
    font.cellHeight = CellHeightForPoints(points);
    font.weight = bold ? 700 : 400;
    return font;
}

// The view wants the table plus a margin above and below, but it is capped by the screen height
// less the header and kScreenReserve. It never falls below one row plus both margins. For example,
// with 300 pixels of room and a 400-pixel table, wanted is 416 and the view is 300 high, so the
// table scrolls.
int ViewHeight(const App& app) {
    const int wanted = kDetailsMarginY + app.properties.table.Height() + kDetailsMarginY;
    const int room = app.ws->ScreenSize().height - kHeaderHeight - kScreenReserve;
    return std::max(kDetailsMarginY * 2 + kDetailsRowHeight, std::min(wanted, room));
}

// How far the table may move up: the table with its margins less the view's present height, or 0
// when it all fits, so a short table cannot scroll.
int ScrollLimit(const App& app) {
    const int whole = kDetailsMarginY + app.properties.table.Height() + kDetailsMarginY;
    return std::max(0, whole - app.ws->ClientRect(app.properties.tableView).height);
}

// The banner, the heading centred under it and the column headings over their columns.
void DrawHeader(App& app, WindowId window, const SymbolRecord& record) {
    Bitmap& surface = app.ws->Surface(window);
    // The whole header is filled first so that a shorter heading leaves nothing of a longer one
    // behind.
    surface.FillRect({0, 0, kClientWidth, kHeaderHeight}, kBack);
    const Bitmap banner = PaintDetailsBanner(kClientWidth);
    surface.CopyFrom(banner, {0, 0, banner.Width(), banner.Height()}, 0, 0);
    const std::string heading = DetailsHeading(record);
    const FontSpec headingFont = Face(12, true);
    const Size extent = MeasureText(headingFont, heading);
    // The heading is centred, or starts at 0 when it is wider than the window.
    DrawText(surface, std::max(0, (kClientWidth - extent.width) / 2), kHeadingTop, headingFont,
             heading, kHeadingInk, kBack, false);
    const FontSpec columnFont = Face(12, false);
    const DetailsColumns c = kDetailsColumns;
    for (const auto& [x, text] :
         {std::pair{c.topLeft, "左上隅座標"}, std::pair{c.bottomRight, "右下隅座標"},
          std::pair{c.font, "ﾌｫﾝﾄ/ﾋﾞｯﾄﾏｯﾌﾟ"}}) {
        DrawText(surface, kDetailsMarginX + x, kColumnHeadingTop, columnFont, text, kInk, kBack,
                 false);
    }
    surface.DrawLine(kDetailsMarginX, kHeaderHeight - 2, kClientWidth - kDetailsMarginX - 1,
                     kHeaderHeight - 2, kRule);
    app.ws->Repaint(window, {0, 0, kClientWidth, kHeaderHeight});
}

void ShowTable(App& app) {
    const PropertiesState& properties = app.properties;
    Bitmap& view = app.ws->Surface(properties.tableView);
    // The view is filled first because the table may be shorter than the view; the table is then
    // copied at its margins, moved up by the scroll.
    view.Fill(kBack);
    const Bitmap& table = properties.table;
    view.CopyFrom(table, {0, 0, table.Width(), table.Height()}, kDetailsMarginX,
                  kDetailsMarginY - properties.tableScroll);
    app.ws->Repaint(properties.tableView);
}

// The window is offset from the main window's client origin and clamped to stay on screen; on a
// screen smaller than the window it goes to 0.
Rect FreshPlace(const App& app, int height) {
    const Rect main = app.ws->ClientRect(app.windows.main);
    const Size screen = app.ws->ScreenSize();
    const int x =
        std::clamp(main.x + kOffsetFromMain.x, 0, std::max(0, screen.width - kClientWidth));
    const int y = std::clamp(main.y + kOffsetFromMain.y, 0, std::max(0, screen.height - height));
    return {x, y, kClientWidth, height};
}

}  // namespace

void ShowElementDetails(App& app, int symbol) {
    if (!app.symbols.IsLive(symbol)) return;
    WindowSystem& ws = *app.ws;
    PropertiesState& properties = app.properties;
    WindowId& window = app.toolWindows[kPropertiesWindow];
    const SymbolRecord& record = app.symbols.Record(symbol);
    // The table is drawn again on every show, and the scroll starts at the top.
    properties.table = DrawDetailsTable(ElementDetailsOf(record));
    properties.tableScroll = 0;
    const int viewHeight = ViewHeight(app);

    const bool fresh = !ws.Exists(window);
    // Only a new window gets its close code and its table view; an open one keeps both.
    if (fresh) {
        window = ws.CreateTopLevel(DetailsWindowTitle(record),
                                   FreshPlace(app, kHeaderHeight + viewHeight), kBack, true);
        ws.SetCloseCode(window, event::kPropertiesClose);
        properties.tableView =
            ws.CreateChild(window, {0, kHeaderHeight, kClientWidth, viewHeight}, kBack);
    }
    ws.SetTitle(window, DetailsWindowTitle(record));
    // Both sizes are set on every show because another symbol's table gives another view height.
    ws.SetClientSize(window, kClientWidth, kHeaderHeight + viewHeight);
    ws.SetClientSize(properties.tableView, kClientWidth, viewHeight);
    DrawHeader(app, window, record);
    ShowTable(app);
    ws.Show(properties.tableView);
    ws.Show(window);
    if (ws.IsMinimised(window)) ws.Restore(window);
    ws.Activate(window);
}

void CloseElementDetails(App& app) {
    WindowId& window = app.toolWindows[kPropertiesWindow];
    if (window != kNoWindow) app.ws->Destroy(window);  // its table view goes with it
    window = kNoWindow;
    PropertiesState& properties = app.properties;
    properties.tableView = kNoWindow;
    properties.table = Bitmap();
    properties.tableScroll = 0;
}

bool ElementDetailsPointer(App& app, WindowId window) {
    const WindowId details = app.toolWindows[kPropertiesWindow];
    PropertiesState& properties = app.properties;
    // False lets HoverDispatch try its next handler.
    if (details == kNoWindow || (window != details && window != properties.tableView)) return false;
    // Only the table view drags; the header just takes the pointer.
    if (window == properties.tableView && app.ws->LeftButtonDown()) {
        DragScrollVertically(app, properties.tableView, properties.tableScroll, ScrollLimit(app),
                             [&app] { ShowTable(app); });
    }
    return true;
}

}  // namespace nv
