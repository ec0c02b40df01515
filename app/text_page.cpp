/*
 * Draws the explanation panel's text pages. Text is rendered with RenderMarkup into pageBitmap, a
 * page taller than the panel, and ShowPage copies the part starting at row pageScroll into the
 * visible page rectangle. renderedHeight records how far the content reaches and bounds the
 * scrolling. The title band is drawn into titleBitmap and copied to the panel's top left.
 * ClearPanel resets the bitmap, the scroll and some text settings, and each page builder sets
 * size, bold and position itself before rendering.
 */
#include "app/text_page.h"

#include <algorithm>

#include "app/polling.h"
#include "platform/text.h"
#include "platform/utf8.h"
#include "resources/markup.h"
#include "resources/page_texts.h"
#include "resources/panel_pictures.h"

namespace nv {

namespace {

constexpr Colour kTitleColour = 0xFFFFFF;
constexpr Colour kFrameDark = Rgb(64, 64, 64);
constexpr Colour kFrameShadow = Rgb(128, 128, 128);
constexpr Colour kFrameLight = Rgb(255, 255, 255);

Rect PageRect(const PageState& page) {
    return {page.pageLeft, page.pageTop, page.pageWidth, std::max(0, page.pageHeight)};
}

// Gives how far the page can scroll: the content height, capped at the bitmap's height, less the
// visible height. For example, 900 rendered, an 800-high bitmap and 300 visible give 500; content
// shorter than the view gives 0.
int ScrollLimit(const PageState& page) {
    const int length = std::min(page.renderedHeight, page.pageBitmap.Height());
    return std::max(0, length - page.pageHeight);
}

}  // namespace

void ShowPage(App& app) {
    PageState& page = app.page;
    const Rect visible = PageRect(page);
    Bitmap& panel = app.ws->Surface(app.windows.panel);
    // The rectangle is filled first, so any part the bitmap does not cover shows the panel colour.
    panel.FillRect(visible, kPanelColour);
    panel.CopyFrom(page.pageBitmap, {0, page.pageScroll, visible.width, visible.height}, visible.x,
                   visible.y);
    app.ws->Repaint(app.windows.panel, visible);
}

// The page's rendering inputs are copied into a MarkupStyle. RenderMarkup moves style.y down, and
// writing it back to textY lets the next call continue below this block.
size_t RenderPage(App& app, std::span<const std::string_view> lines, size_t first) {
    PageState& page = app.page;
    MarkupStyle style;
    style.font = page.textFont;
    style.points = page.textSize;
    style.bold = page.textBold;
    style.italicLatin = page.italicLatin;
    style.back = page.textBackColour;
    style.x = page.textX;
    style.y = page.textY;
    const size_t next = RenderMarkup(page.pageBitmap, lines, first, style);
    page.textY = style.y;
    ShowPage(app);
    return next;
}

FontSpec PageTitleFont(std::string_view title) {
    FontSpec font;
    font.face = "ＭＳ ゴシック";
    // Characters, not bytes: the title rule counts what the user sees.
    font.weight = !title.empty() && CountUtf8Characters(title) <= 21 ? 700 : 400;
    // Steps down one point at a time until the width is under kTitleBandWidth; if no size fits, it
    // ends at 1 point.
    for (int points = title == "操作法概略" ? 20 : 16; points >= 1; --points) {
        font.cellHeight = CellHeightForPoints(points);
        if (MeasureText(font, title).width < kTitleBandWidth) break;
    }
    return font;
}

void DrawPageTitle(App& app) {
    PageState& page = app.page;
    // On value pages the title is the symbol name followed by the page's suffix.
    const std::string title = page.pageTitle + page.pageTitleSuffix;
    const FontSpec font = PageTitleFont(title);
    const Size extent = MeasureText(font, title);
    Bitmap& band = page.titleBitmap;
    band.Fill(kPanelColour);
    band.FillRect({0, 0, kTitleBandWidth, kTitleBandHeight}, kTitleBandColour);
    // An empty title leaves only the plain band.
    if (!title.empty()) {
        DrawText(band, (kTitleBandWidth - extent.width) / 2, (kTitleBandHeight - extent.height) / 2,
                 font, title, kTitleColour, kTitleBandColour, false);
    }
    app.ws->Surface(app.windows.panel)
        .CopyFrom(band, {0, 0, kTitleBandWidth, kTitleBandHeight}, 0, 0);
    app.ws->Repaint(app.windows.panel, {0, 0, kTitleBandWidth, kTitleBandHeight});
}

void ClearPanel(App& app) {
    PageState& page = app.page;
    // Only the font, back colour and italic setting are reset here; size, bold and position are
    // left to the page that renders next.
    page.pageBitmap.Fill(kPanelColour);
    page.pageScroll = 0;
    ShowPage(app);
    // The value box and both buttons are hidden, and each value page shows again the ones it
    // needs.
    for (WindowId control : {app.windows.edit2, app.windows.button3, app.windows.button4}) {
        app.ws->Show(control, false);
    }
    page.textBackColour = kPanelColour;
    page.textFont = "ＭＳ ゴシック";
    page.italicLatin = false;
}

void DrawPanelFrame(App& app) {
    const PageState& page = app.page;
    Bitmap& panel = app.ws->Surface(app.windows.panel);
    const Rect r = PageRect(page);
    // Three rings, darkest inside: shadow above and left, light below and right.
    for (int ring = 1; ring <= 3; ++ring) {
        const int left = r.x - ring, top = r.y - ring;
        const int right = r.Right() - 1 + ring, bottom = r.Bottom() - 1 + ring;
        const Colour upper = ring == 1 ? kFrameDark : kFrameShadow;
        // Below and to the right, rings 1 and 2 are light grey and ring 3 is white; above and to
        // the left, ring 1 is darkest.
        const Colour lower = ring == 3 ? kFrameLight : Rgb(212, 208, 200);
        panel.DrawLine(left, top, right, top, upper);
        panel.DrawLine(left, top, left, bottom, upper);
        panel.DrawLine(left, bottom, right, bottom, lower);
        panel.DrawLine(right, top, right, bottom, lower);
    }
    // Repaints the whole panel, then ShowPage copies and repaints the page rectangle.
    panel.CopyFrom(page.titleBitmap, {0, 0, kTitleBandWidth, kTitleBandHeight}, 0, 0);
    app.ws->Repaint(app.windows.panel);
    ShowPage(app);
}

void DragScroll(App& app) {
    PageState& page = app.page;
    page.pageMoved = false;
    if (page.renderedHeight <= page.pageHeight) return;
    // pageMoved takes what DragScrollVertically returns. That function is given pageScroll to
    // change, the scroll limit, and ShowPage to redraw the page as the pointer moves.
    page.pageMoved = DragScrollVertically(app, app.windows.panel, page.pageScroll,
                                          ScrollLimit(page), [&app] { ShowPage(app); });
}

void KeepScrollWithinPage(App& app) {
    PageState& page = app.page;
    // For example, if the limit drops to 500 after a resize and the scroll was 620, the scroll
    // becomes 500.
    page.pageScroll = std::clamp(page.pageScroll, 0, ScrollLimit(page));
}

// Does not clear the panel itself, so callers clear it first, as StartUp does.
void ShowIntroduction(App& app) {
    PageState& page = app.page;
    page.pageKind = page::kIntroduction;
    page.pageTitle = "は  じ  め  に";
    page.pageTitleSuffix.clear();
    DrawPageTitle(app);
    page.textSize = 12;
    page.textBold = false;
    page.textX = 12;
    page.textY = 10;
    RenderPage(app, IntroductionPage());
    // textY after rendering marks where the text ended, and it becomes the scrollable height.
    page.renderedHeight = page.textY;
}

void ShowOperationSummary(App& app) {
    PageState& page = app.page;
    // Chosen again, the page shown is only brought back to its top.
    if (page.pageKind == page::kOperationSummary) {
        page.pageScroll = 0;
        ShowPage(app);
        return;
    }
    ClearPanel(app);
    page.pageKind = page::kOperationSummary;
    page.pageTitle = "操作法概略";
    page.pageTitleSuffix.clear();
    DrawPageTitle(app);
    const Bitmap& picture = app.pictures.operationSummary;
    // The summary is a prepainted picture copied to the page's top left, not rendered mark-up. Its
    // height, capped at the bitmap's height, becomes the scrollable height.
    page.pageBitmap.CopyFrom(picture, {0, 0, picture.Width(), picture.Height()}, 0, 0);
    page.renderedHeight = std::min(picture.Height(), page.pageBitmap.Height());
    ShowPage(app);
}

}  // namespace nv
