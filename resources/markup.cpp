/*
 * Turns lines of the colour mark-up into coloured segments and paints them onto a bitmap.
 * ParseMarkupLine splits a line into segments, using MarkupColour for the letter after each mark.
 * RenderMarkup walks a list of lines from a start index, paints each line's segments left to right
 * and stops after the page-end line. The caller's MarkupStyle carries the row between calls, so
 * consecutive blocks of one list stack downward.
 */
#include "resources/markup.h"

#include <algorithm>

#include "platform/text.h"
#include "platform/utf8.h"

namespace nv {

namespace {

// An empty text answers false.
bool OnlyLowerLatin(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

}  // namespace

// The whole letter string is compared, so a letter must match exactly; any other letter, such as
// the Ｋ the pages use, falls to 0x000000.
Colour MarkupColour(std::string_view letter) {
    if (letter == "Ａ") return 0x0000FF;
    if (letter == "Ｂ") return 0x00FF00;
    if (letter == "Ｃ") return 0xFF0000;
    return 0x000000;
}

std::vector<MarkupSegment> ParseMarkupLine(std::string_view line) {
    std::vector<MarkupSegment> segments;
    size_t at = line.find(kMarkupMark);
    while (at != std::string_view::npos) {
        const size_t letterAt = at + kMarkupMark.size();
        // A mark at the very end of the line has no letter after it, so parsing ends without a
        // segment.
        if (letterAt >= line.size()) break;
        // The colour letter is one UTF-8 character, whose byte length DecodeUtf8 gives; the text
        // starts right after it.
        const size_t textAt = letterAt + DecodeUtf8(line, letterAt).length;
        size_t close = line.find(kMarkupMark, textAt);
        const size_t textEnd = close == std::string_view::npos ? line.size() : close;
        segments.push_back({MarkupColour(line.substr(letterAt, textAt - letterAt)),
                            std::string(line.substr(textAt, textEnd - textAt))});
        if (close == std::string_view::npos) break;
        // The search restarts past the closing mark, so in "＄Ｋa＄＄Ｂb＄" the second mark of the pair
        // opens the next segment rather than being read as a letter.
        at = line.find(kMarkupMark, close + kMarkupMark.size());
    }
    return segments;
}

size_t RenderMarkup(Bitmap& page, std::span<const std::string_view> lines, size_t first,
                    MarkupStyle& style) {
    size_t index = first;
    while (index < lines.size()) {
        // The index moves on before the end-line test, so the answer is one past the end line, or
        // lines.size() if there is none.
        const std::string_view line = lines[index++];
        if (line == kPageEnd) break;
        // x restarts at the margin for each line; the segments are then laid end to end by their
        // measured widths.
        int x = style.x;
        for (const MarkupSegment& segment : ParseMarkupLine(line)) {
            if (segment.text.empty()) continue;
            FontSpec font;
            font.face = style.font;
            font.cellHeight = CellHeightForPoints(style.points);
            font.weight = style.bold ? 700 : 400;
            // For example, "x" is set italic, but "OK" and "x2" are not.
            font.italic = style.italicLatin && OnlyLowerLatin(segment.text);
            font.smooth = font.cellHeight >= 12;
            const Size extent = MeasureText(font, segment.text);
            // A zero-sized measure would give an empty cell, so that segment is skipped.
            if (extent.width <= 0 || extent.height <= 0) continue;
            // Drawn into a cell of exactly the measured size, so nothing spills past it.
            Bitmap cell(extent.width, extent.height, style.back);
            DrawText(cell, 0, 0, font, segment.text, segment.colour, style.back, true);
            page.CopyFrom(cell, {0, 0, extent.width, extent.height}, x, style.y);
            x += extent.width;
        }
        // Every line advances the row, including blank lines and lines with no segments; style is
        // a reference, so the caller sees the final row.
        style.y += kMarkupLineHeight;
    }
    return index;
}

}  // namespace nv
