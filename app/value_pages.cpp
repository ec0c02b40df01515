/*
 * Shows the value pages (rotation, line width and position) and the correction page on the
 * explanation panel, each tied to one symbol. A page is two or three blocks of text rendered one
 * after another from the same line list, with the edit box and buttons moved into place below
 * them. app.valuePages remembers which symbol each value page serves, so that deleting or
 * unturning that symbol can close its page through ForgetValuePageSymbol.
 */
#include "app/value_pages.h"

#include <string_view>

#include "app/text_page.h"
#include "resources/page_texts.h"

namespace nv {

namespace {

constexpr int kBlockTop = 6;
constexpr int kSecondBlockX = 12;
constexpr int kSecondBlockTop = 102;
constexpr int kThirdBlockGap = 8;
constexpr Point kValueBoxAt{72, 100};
constexpr Point kOkAt{84, 132};
constexpr Point kQuitAt{150, 132};

// How one page is laid out: its page kind, title suffix, the left edge of its first block, the
// function that gives its lines, and how many blocks to render.
struct PageSpec {
    int pageKind;
    std::string_view titleSuffix;
    int firstX;  // the bold block's left
    std::span<const std::string_view> (*lines)();
    int blocks;
};

PageSpec SpecOf(ValuePage which) {
    switch (which) {
        case ValuePage::Rotation:
            return {page::kRotation, "の回転", 8, RotationPage, 3};
        case ValuePage::LineWidth:
            return {page::kLineWidth, "の線の太さ", 8, LineWidthPage, 2};
        case ValuePage::Position:
            return {page::kPosition, "の位置", 20, PositionPage, 2};
    }
    return {};
}

// The first block is bold at firstX from y 6 and ends at the first page-end line. The second block
// is regular at x 12 and starts at y 102 whatever the first block's height. A third block follows
// the second 8 pixels lower, and the last textY becomes the scroll height.
void RenderBlocks(App& app, const PageSpec& spec) {
    PageState& page = app.page;
    const std::span<const std::string_view> lines = spec.lines();
    page.textSize = 12;
    page.textBold = true;
    page.textX = spec.firstX;
    page.textY = kBlockTop;
    size_t next = RenderPage(app, lines);
    page.textBold = false;
    page.textX = kSecondBlockX;
    page.textY = kSecondBlockTop;
    next = RenderPage(app, lines, next);
    if (spec.blocks > 2) {
        page.textY += kThirdBlockGap;
        RenderPage(app, lines, next);
    }
    page.renderedHeight = page.textY;
}

}  // namespace

void OpenValuePage(App& app, ValuePage which, int symbol) {
    WindowSystem& ws = *app.ws;
    PageState& page = app.page;
    const PageSpec spec = SpecOf(which);
    // Remembered before drawing, so that a later deletion of this symbol closes the page.
    app.valuePages.symbols[size_t(which)] = symbol;
    page.pageTitle = app.symbols.Record(symbol).symbolName;
    page.pageTitleSuffix = std::string(spec.titleSuffix);
    DrawPageTitle(app);
    // The body is rendered only when another page kind is up. Choosing the same page for another
    // symbol only retitles it, and the box keeps its text except on the position page.
    if (page.pageKind != spec.pageKind) {
        ClearPanel(app);
        page.pageKind = spec.pageKind;
        ws.SetText(app.windows.edit2, "");
        RenderBlocks(app, spec);
    }
    const WindowId box = app.windows.edit2;
    // The position shown is the symbol's own, also when the page was already up for another.
    if (which == ValuePage::Position) {
        StoreWindowPlacement(app.symbols, symbol);
        const Point at = WorkAreaPosition(app.symbols, symbol);
        ws.SetText(box, std::to_string(at.x) + "," + std::to_string(at.y));
    }
    ws.Move(box, kValueBoxAt.x, kValueBoxAt.y);
    ws.Show(box);
    ws.SelectAll(box);
    ws.SetFocus(box);
    ws.Move(app.windows.button3, kOkAt.x, kOkAt.y);
    ws.Show(app.windows.button3);
}

// Always clears and renders the page, unlike OpenValuePage. The emptied value box is shown only
// for size correction, while both buttons are shown for either kind.
void ShowCorrectionPage(App& app, int symbol, bool sizes) {
    WindowSystem& ws = *app.ws;
    PageState& page = app.page;
    ClearPanel(app);
    page.pageKind = page::kCorrection;
    page.pageTitle = app.symbols.Record(symbol).symbolName;
    page.pageTitleSuffix = "の補正";
    DrawPageTitle(app);
    RenderBlocks(app,
                 {page::kCorrection, "", 8, sizes ? CorrectSizesPage : CorrectPositionsPage, 2});
    if (sizes) {
        ws.SetText(app.windows.edit2, "");
        ws.Move(app.windows.edit2, kValueBoxAt.x, kValueBoxAt.y);
        ws.Show(app.windows.edit2);
        ws.SetFocus(app.windows.edit2);
    }
    ws.Move(app.windows.button3, kOkAt.x, kOkAt.y);
    ws.Show(app.windows.button3);
    ws.Move(app.windows.button4, kQuitAt.x, kQuitAt.y);
    ws.Show(app.windows.button4);
}

void CloseValuePage(App& app) {
    PageState& page = app.page;
    ClearPanel(app);
    // A renderedHeight of 0 makes DragScroll return at once on the blank page.
    page.pageKind = page::kBlank;
    page.renderedHeight = 0;
    page.pageTitle.clear();
    page.pageTitleSuffix.clear();
    DrawPageTitle(app);
}

// Only a page that remembers this very symbol is affected, and it is closed only if it is the page
// on view. For example, if the rotation page serves symbol 3 and symbol 3 is deleted, the memory
// is cleared and, if the rotation page is up, the panel goes blank.
void ForgetValuePageSymbol(App& app, ValuePage which, int symbol) {
    int& remembered = app.valuePages.symbols[size_t(which)];
    if (remembered != symbol) return;
    remembered = 0;
    if (app.page.pageKind == SpecOf(which).pageKind) CloseValuePage(app);
}

void ForgetValuePageSymbol(App& app, int symbol) {
    for (ValuePage which : {ValuePage::Rotation, ValuePage::LineWidth, ValuePage::Position})
        ForgetValuePageSymbol(app, which, symbol);
}

}  // namespace nv
