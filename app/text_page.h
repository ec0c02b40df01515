#pragma once
// The explanation panel's text page: rendering in the colour mark-up, the title band,
// clearing, and drag scrolling.
#include <span>
#include <string_view>

#include "app/app.h"
#include "platform/text.h"

namespace nv {

inline constexpr Colour kTitleBandColour = 0x838383;

// Renders lines from `first` at (textX, textY) with the page's rendering inputs, advancing
// textY by 18 per line, and shows the page; answers the index after the page's end line.
size_t RenderPage(App& app, std::span<const std::string_view> lines, size_t first = 0);
// Copies the page bitmap, from row pageScroll on, into the visible rectangle.
void ShowPage(App& app);
void DrawPageTitle(App& app);
// Bold up to 21 characters; 16 points (20 for "操作法概略"), less until it fits the band.
FontSpec PageTitleFont(std::string_view title);
void ClearPanel(App& app);
// The sunken frame around the page rectangle and the page and title inside it.
void DrawPanelFrame(App& app);
// Left button pressed on a text page: the page follows the pointer until the button is released.
void DragScroll(App& app);
// After the visible rectangle changed its height: a scroll past what the page now needs comes
// back, so that the page's top stays within reach of dragging.
void KeepScrollWithinPage(App& app);

void ShowIntroduction(App& app);
void ShowOperationSummary(App& app);

}  // namespace nv
