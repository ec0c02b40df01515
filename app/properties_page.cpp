/*
 * Shows one symbol's properties on the panel's page and keeps the page current. ShowProperties
 * remembers the symbol, sets the title and draws. FollowPropertiesSymbol recomputes the values
 * each pass and redraws only when they differ from those last drawn. PropertiesPagePointer tests
 * clicks against the link rectangle kept from the last drawing.
 */
#include "app/properties_page.h"

#include "app/element_details_window.h"
#include "app/polling.h"
#include "app/text_page.h"
#include "app/value_pages.h"

namespace nv {

namespace {

// Draws the page of the remembered symbol; the scroll is kept as far as the page still reaches.
void DrawProperties(App& app) {
    PropertiesState& properties = app.properties;
    PageState& page = app.page;
    const SymbolRecord& record = app.symbols.Record(properties.symbol);
    // The values drawn are kept so that FollowPropertiesSymbol can detect a change without drawing
    // again.
    properties.shown = PropertiesValuesOf(record, app.symbols.host.dotsPerInch);
    const PropertiesDrawing drawing = DrawPropertiesPage(page.pageBitmap, properties.shown);
    properties.link = drawing.link;
    page.renderedHeight = drawing.height;
    KeepScrollWithinPage(app);
    ShowPage(app);
}

}  // namespace

void ShowProperties(App& app, int symbol) {
    if (!app.symbols.IsLive(symbol)) return;
    PageState& page = app.page;
    app.properties.symbol = symbol;
    ClearPanel(app);
    page.pageKind = page::kProperties;
    page.pageTitle = app.symbols.Record(symbol).symbolName;
    page.pageTitleSuffix = std::string(kPropertiesTitleSuffix);
    DrawPageTitle(app);
    DrawProperties(app);
}

void PropertiesPagePointer(App& app, bool leftDown) {
    WindowSystem& ws = *app.ws;
    if (!leftDown) return;
    const PageState& page = app.page;
    const Point p = ws.ToClient(app.windows.panel, ws.CursorPos());
    // Converts the panel point to page coordinates. With pageTop 40, pageScroll 100 and a panel y
    // of 60, the page y is 120, which matches where the link was drawn.
    const Point onPage{p.x - page.pageLeft, p.y - page.pageTop + page.pageScroll};
    const int symbol = app.properties.symbol;
    // A press on the link waits for release, then opens the details. Any other press on the page
    // drags it instead.
    if (app.properties.link.Contains(onPage) && app.symbols.IsLive(symbol)) {
        WaitForLeftRelease(app);
        ShowElementDetails(app, symbol);
        return;
    }
    DragScroll(app);
}

void FollowPropertiesSymbol(App& app) {
    const PropertiesState& properties = app.properties;
    if (app.page.pageKind != page::kProperties || !app.symbols.IsLive(properties.symbol)) return;
    const SymbolRecord& record = app.symbols.Record(properties.symbol);
    if (PropertiesValuesOf(record, app.symbols.host.dotsPerInch) == properties.shown) return;
    DrawProperties(app);
}

void ForgetPropertiesSymbol(App& app, int symbol) {
    if (app.properties.symbol != symbol) return;
    app.properties.symbol = 0;
    // With the link emptied, later presses on the page can no longer open details for the deleted
    // symbol.
    app.properties.link = {};
    if (app.page.pageKind == page::kProperties) CloseValuePage(app);
}

}  // namespace nv
