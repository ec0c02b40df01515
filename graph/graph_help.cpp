/*
 * Draws the graph window's help pages and their tabs onto bitmaps from each page's text lines, and
 * pulls the example formulas out of those texts. Each line is split into styled segments wherever
 * kHelpStyleSwitch is followed by a style letter, and each style picks a font and a colour.
 * PageWriter lays lines out top-down from the margin. It indents by leading spaces, wraps segments
 * one character at a time at the right edge, and draws a fixed polar-coordinates diagram in place
 * of the diagram line. Every page number is clamped to 4..7, so any int selects a text.
 */
#include "graph/graph_help.h"

#include <algorithm>
#include <cmath>

#include "platform/pi.h"
#include "platform/text.h"
#include "platform/utf8.h"
#include "resources/page_texts.h"

namespace nv::graph {
namespace {

// Degrees to radians, for example 90 gives π/2.
double Radians(int degrees) { return degrees * double(kPi) / 180; }

// The page and tab caption shown for `page`.
const GraphHelpPage& HelpText(int page) {
    // Clamping lets any number pick a text: 3 shows page 4 and 9 shows page 7. Pages 4..7 index
    // entries 0..3.
    const int shown = std::clamp(page, kFirstHelpPage, kLastHelpPage);
    return GraphHelpPages()[size_t(shown - kFirstHelpPage)];
}

enum class Style { Plain, Heading, Kind, Formula, Math, Italic, Greek };

// Any letter not listed, including one after a switch that was not meant as a style, falls back to
// Plain.
Style StyleOf(char letter) {
    switch (letter) {
        case 'h':
            return Style::Heading;
        case 'k':
            return Style::Kind;
        case 'f':
            return Style::Formula;
        case 'm':
            return Style::Math;
        case 'i':
            return Style::Italic;
        case 'b':
            return Style::Greek;
        default:
            return Style::Plain;
    }
}

struct Segment {
    Style style;
    std::string text;
};

// Starts with an empty Plain segment, so text before the first switch is plain. A switch and its
// letter are both consumed, while a switch as the last byte stays as ordinary text. Example: "ab",
// switch, "hC" gives Plain "ab" then Heading "C". Segments may be empty.
std::vector<Segment> SplitSegments(std::string_view line) {
    std::vector<Segment> segments{{Style::Plain, {}}};
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == kHelpStyleSwitch && i + 1 < line.size()) {
            segments.push_back({StyleOf(line[++i]), {}});
            continue;
        }
        segments.back().text += line[i];
    }
    return segments;
}

// Italic and Greek use the 14-pixel cell, so they are drawn 2 pixels higher (y minus 14 minus 12)
// and share the 12-pixel text's baseline.
constexpr int kTextHeight = 12;
constexpr int kLetterHeight = 14;
constexpr int kLineHeight = 15;
constexpr int kMargin = 5;
// Continuation lines of a wrapped segment start 12 pixels right of the line's own left.
constexpr int kWrapIndent = 12;
constexpr Colour kHelpBack = Rgb(255, 255, 255);
constexpr Colour kTabBack = Rgb(214, 232, 228);
constexpr Colour kEdge = Rgb(96, 112, 112);

// Italic and Greek take the serif face at letter height. Every other style takes the text face at
// text height, bold only for Heading.
FontSpec FontFor(Style style) {
    FontSpec font;
    switch (style) {
        case Style::Italic:
            font.face = "Times New Roman";
            font.cellHeight = kLetterHeight;
            font.italic = true;
            break;
        case Style::Greek:
            font.face = "Times New Roman";
            font.cellHeight = kLetterHeight;
            font.weight = 700;
            break;
        default:
            font.face = "ＭＳ ゴシック";
            font.cellHeight = kTextHeight;
            font.weight = style == Style::Heading ? 700 : 400;
            break;
    }
    return font;
}

Colour ColourFor(Style style) {
    switch (style) {
        case Style::Heading:
            return Rgb(0, 0, 128);
        case Style::Kind:
            return Rgb(192, 0, 0);
        case Style::Formula:
        case Style::Math:
            return Rgb(0, 0, 200);
        default:
            return Rgb(0, 0, 0);
    }
}

// Draws lines top-down, wrapping a segment at a character when it would pass the right edge.
class PageWriter {
  public:
    // The right edge is fixed when the writer is made: the area's width minus the margin.
    explicit PageWriter(Bitmap& area) : area_(area), right_(area.Width() - kMargin) {}

    void Line(std::string_view line) {
        if (line == kHelpDiagramLine) {
            Diagram();
            return;
        }
        size_t indent = 0;
        while (indent < line.size() && line[indent] == ' ') ++indent;
        // Each leading space indents 6 pixels, so two spaces give a left of 5 + 12 = 17. The
        // spaces are cut before splitting, so they are never drawn.
        left_ = kMargin + int(indent) * 6;
        x_ = left_;
        for (const Segment& segment : SplitSegments(line.substr(indent))) Write(segment);
        // Every line advances y, so an empty line leaves a blank row.
        NewLine();
    }

  private:
    void Write(const Segment& segment) {
        const FontSpec font = FontFor(segment.style);
        const Colour colour = ColourFor(segment.style);
        // Letters sit a little higher than their larger cell so they share the text's baseline.
        std::string_view rest = segment.text;
        while (!rest.empty()) {
            size_t fits = FittingBytes(font, rest);
            // When nothing fits and text already stands on this line, the segment moves to a new
            // line at the continuation indent and tries again. Only at the line's own left is one
            // character drawn whatever its width.
            if (fits == 0) {
                if (x_ > left_) {
                    NewLine();
                    x_ = left_ + kWrapIndent;
                    continue;
                }
                fits = DecodeUtf8(rest, 0).length;  // not even one character fits: draw it anyway
            }
            const std::string_view piece = rest.substr(0, fits);
            DrawText(area_, x_, y_ - (font.cellHeight - kTextHeight), font, piece, colour,
                     kHelpBack, false);
            x_ += MeasureText(font, piece).width;
            rest.remove_prefix(fits);
            // Text left over after a partial fit continues on a new line at the continuation
            // indent.
            if (!rest.empty()) {
                NewLine();
                x_ = left_ + kWrapIndent;
            }
        }
    }

    // The longest prefix of whole characters that fits between x_ and the right edge.
    size_t FittingBytes(const FontSpec& font, std::string_view text) const {
        // If the whole text fits, this returns at once. Otherwise it grows the prefix one UTF-8
        // character at a time, measuring each prefix from the start, so a multi-byte character is
        // never split. It returns 0 when even the first character does not fit.
        if (x_ + MeasureText(font, text).width <= right_) return text.size();
        size_t fits = 0;
        for (size_t i = 0; i < text.size();) {
            const size_t next = i + DecodeUtf8(text, i).length;
            if (x_ + MeasureText(font, text.substr(0, next)).width > right_) break;
            fits = i = next;
        }
        return fits;
    }

    // Resets x to the line's left; callers that wrap then add kWrapIndent themselves.
    void NewLine() {
        y_ += kLineHeight;
        x_ = left_;
    }

    // A point P of a curve in polar coordinates: the distance r from the origin O and the angle
    // θ from the x axis.
    void Diagram() {
        // The origin sits 30 pixels in from the margin and 82 below the current top. The axes
        // reach 130 pixels right and 80 pixels up, each ending in a two-stroke arrowhead.
        const int ox = kMargin + 30, oy = y_ + 82;
        const Colour ink = Rgb(0, 0, 0);
        const Colour curve = Rgb(0, 0, 200);
        area_.DrawLine(ox - 20, oy, ox + 130, oy, ink);
        area_.DrawLine(ox, oy + 8, ox, oy - 80, ink);
        area_.DrawLine(ox + 130, oy, ox + 125, oy - 3, ink);
        area_.DrawLine(ox + 130, oy, ox + 125, oy + 3, ink);
        area_.DrawLine(ox, oy - 80, ox - 3, oy - 75, ink);
        area_.DrawLine(ox, oy - 80, ox + 3, oy - 75, ink);
        // The curve: an arc of r = 80 + 10 sin(3θ) over the first quadrant.
        int lastX = 0, lastY = 0;
        // Points every 2 degrees, with heights scaled by 0.85, are each joined to the one before.
        // At 0 degrees r = 80, so the curve starts at (ox + 80, oy).
        for (int degrees = 0; degrees <= 90; degrees += 2) {
            const double s = Radians(degrees);
            const double r = 80 + 10 * std::sin(3 * s);
            const int px = ox + int(std::lround(r * std::cos(s)));
            const int py = oy - int(std::lround(r * std::sin(s) * 0.85));
            if (degrees > 0) area_.DrawLine(lastX, lastY, px, py, curve);
            lastX = px;
            lastY = py;
        }
        // P at 40 degrees: r = 80 + 10·sin 120° ≈ 88.66, so px ≈ ox + 68 and py ≈ oy −
        // round(88.66·0.643·0.85) = oy − 48.
        const double s = Radians(40);
        const int px = ox + int(std::lround((80 + 10 * std::sin(3 * s)) * std::cos(s)));
        const int py = oy - int(std::lround((80 + 10 * std::sin(3 * s)) * std::sin(s) * 0.85));
        area_.DrawLine(ox, oy, px, py, ink);
        area_.FillRect({px - 2, py - 2, 5, 5}, ink);
        // The angle mark is a radius-22 arc from 0 to 40 degrees in 4-degree chords, with no 0.85
        // scaling.
        for (int degrees = 0; degrees < 40; degrees += 4) {  // the angle's arc
            const double a = Radians(degrees), b = Radians(degrees + 4);
            area_.DrawLine(ox + int(std::lround(22 * std::cos(a))),
                           oy - int(std::lround(22 * std::sin(a))),
                           ox + int(std::lround(22 * std::cos(b))),
                           oy - int(std::lround(22 * std::sin(b))), ink);
        }
        const FontSpec italic = FontFor(Style::Italic);
        const FontSpec greek = FontFor(Style::Greek);
        const FontSpec plain = FontFor(Style::Plain);
        DrawText(area_, ox + 25, oy - 17, greek, "θ", ink, kHelpBack, false);
        DrawText(area_, (ox + px) / 2 - 10, (oy + py) / 2 - 14, italic, "r", ink, kHelpBack, false);
        DrawText(area_, px + 4, py - 14, italic, "P", ink, kHelpBack, false);
        DrawText(area_, ox - 12, oy + 1, italic, "O", ink, kHelpBack, false);
        DrawText(area_, ox + 122, oy + 2, italic, "x", ink, kHelpBack, false);
        DrawText(area_, ox + 6, oy - 86, italic, "y", ink, kHelpBack, false);
        DrawText(area_, ox + 72, oy - 70, plain, "r=f(θ)", curve, kHelpBack, false);
        // The diagram takes 100 pixels of height in place of the line advance, since Line returns
        // before NewLine.
        y_ += 100;
    }

    // Pen state: y_ is the top of the current line, and left_ is that line's indented start. The
    // bitmap must outlive the writer.
    Bitmap& area_;
    int right_;
    int left_ = kMargin;
    int x_ = kMargin;
    int y_ = kMargin;
};

}  // namespace

// 7 or any higher page wraps to 4. A page below 4 just adds one, for example 2 gives 3, which
// HelpText then clamps.
int NextHelpPage(int page) { return page >= kLastHelpPage ? kFirstHelpPage : page + 1; }

// Only Formula segments count, with leading spaces trimmed. One line can yield several formulas,
// and a segment of only spaces still yields an empty entry.
std::vector<std::string> HelpPageFormulas(int page) {
    std::vector<std::string> formulas;
    for (std::string_view line : HelpText(page).lines) {
        for (const Segment& segment : SplitSegments(line)) {
            if (segment.style != Style::Formula) continue;
            std::string_view text = segment.text;
            while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
            formulas.emplace_back(text);
        }
    }
    return formulas;
}

void DrawHelpTab(Bitmap& tab, int page, bool selected) {
    // The selected tab takes the page's background and drops its bottom edge, so it reads as
    // joined to the page below.
    tab.Fill(selected ? kHelpBack : kTabBack);
    const int w = tab.Width(), h = tab.Height();
    tab.DrawLine(0, 0, w - 1, 0, kEdge);
    tab.DrawLine(0, 0, 0, h - 1, kEdge);
    tab.DrawLine(w - 1, 0, w - 1, h - 1, kEdge);
    if (!selected) tab.DrawLine(0, h - 1, w - 1, h - 1, kEdge);

    const std::vector<Segment> segments = SplitSegments(HelpText(page).tabCaption);
    int width = 0;
    for (const Segment& segment : segments)
        width += MeasureText(FontFor(segment.style), segment.text).width;
    // Centred horizontally on the summed width of all segments and vertically on the text height.
    // Larger-cell fonts are raised as in PageWriter.
    int x = (w - width) / 2;
    const int y = (h - kTextHeight) / 2;
    for (const Segment& segment : segments) {
        const FontSpec font = FontFor(segment.style);
        DrawText(tab, x, y - (font.cellHeight - kTextHeight), font, segment.text,
                 ColourFor(segment.style), kTabBack, false);
        x += MeasureText(font, segment.text).width;
    }
}

void DrawHelpPage(Bitmap& area, int page) {
    area.Fill(kHelpBack);
    PageWriter writer(area);
    // Text is drawn before the edges, so the left, right and bottom edge lines stay on top of any
    // text that reaches them.
    for (std::string_view line : HelpText(page).lines) writer.Line(line);
    const int w = area.Width(), h = area.Height();
    area.DrawLine(0, 0, 0, h - 1, kEdge);
    area.DrawLine(w - 1, 0, w - 1, h - 1, kEdge);
    area.DrawLine(0, h - 1, w - 1, h - 1, kEdge);
}

}  // namespace nv::graph
