#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bitmap.h"

namespace nv {

// The colour mark-up of the text pages: a line is a run of segments "＄" + colour letter +
// text + "＄"; a page ends at the line "＄＄".
inline constexpr std::string_view kMarkupMark = "＄";
inline constexpr std::string_view kPageEnd = "＄＄";
inline constexpr int kMarkupLineHeight = 18;  // every line, whatever the font size

struct MarkupSegment {
    Colour colour = 0;
    std::string text;
    friend bool operator==(const MarkupSegment&, const MarkupSegment&) = default;
};

// Ａ red, Ｂ green, Ｃ blue; any other letter black.
Colour MarkupColour(std::string_view letter);
// The segments of one line; a line without "＄" has none. A segment whose closing "＄" is
// missing runs to the end of the line.
std::vector<MarkupSegment> ParseMarkupLine(std::string_view line);

// Inputs of a rendering; `y` advances by one line height per line rendered.
struct MarkupStyle {
    std::string font = "ＭＳ ゴシック";
    int points = 12;
    bool bold = false;
    bool italicLatin = false;  // italic for segments made only of the letters a..z
    Colour back = 0xD8E9EC;
    int x = 12;
    int y = 10;
};

// Renders lines from `first` into `page` until the end line (or the end of the list); answers
// the index of the line after the end line, so consecutive blocks of one list can follow.
size_t RenderMarkup(Bitmap& page, std::span<const std::string_view> lines, size_t first,
                    MarkupStyle& style);

}  // namespace nv
