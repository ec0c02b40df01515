#pragma once
// Drawing the four help pages of the graph information window and their tabs from their texts.
#include <string>
#include <string_view>
#include <vector>

#include "platform/bitmap.h"

namespace nv::graph {

// Help pages are numbered 4 to 7, as the window's state keeps them; their texts are resource data
// beside the other page texts.
inline constexpr int kFirstHelpPage = 4;  // x-y coordinates
inline constexpr int kLastHelpPage = 7;   // general

// The page after `page`: 4 → 5 → 6 → 7 → 4.
int NextHelpPage(int page);

// The example formulas a page offers for typing into the formula field, as they are shown.
std::vector<std::string> HelpPageFormulas(int page);

// A tab face: its caption centred, the shown page's tab lighter and without its lower edge.
void DrawHelpTab(Bitmap& tab, int page, bool selected);
// The whole of help page `page`, wrapped to the width of `area`.
void DrawHelpPage(Bitmap& area, int page);

}  // namespace nv::graph
