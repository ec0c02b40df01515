#pragma once
#include <span>
#include <string_view>

namespace nv {

// The texts of the explanation panel's pages, in the colour mark-up; each ends with "＄＄".
std::span<const std::string_view> IntroductionPage();
std::span<const std::string_view> OperationSummaryPage();
// The value pages of the symbol windows' popup commands, in blocks each ended by "＄＄".
std::span<const std::string_view> RotationPage();   // three blocks
std::span<const std::string_view> LineWidthPage();  // two blocks
std::span<const std::string_view> PositionPage();   // two blocks
// The properties page's labels, one block each, in the order the page shows them.
std::span<const std::string_view> PropertiesPage();
// The element correction of a composite, by place or by size: two blocks each.
std::span<const std::string_view> CorrectPositionsPage();
std::span<const std::string_view> CorrectSizesPage();

// The help pages of the graph information window, each with the caption of its tab, in a
// mark-up of their own: "|" and a letter switch the style of what follows:
//   n plain text, h heading, k the coordinate kind's name, f a formula that can be typed into
//   the formula field as it stands, m other mathematics, i a variable letter (Times italic),
//   b the Greek θ (Times bold).
// A line that is only "|d" holds the polar-coordinate diagram. Leading spaces indent.
inline constexpr char kHelpStyleSwitch = '|';
inline constexpr std::string_view kHelpDiagramLine = "|d";

struct GraphHelpPage {
    std::string_view tabCaption;
    std::span<const std::string_view> lines;
};

// x-y coordinates, parametric, polar, general: in the order of their tabs.
std::span<const GraphHelpPage> GraphHelpPages();

}  // namespace nv
