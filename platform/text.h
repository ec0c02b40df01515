#pragma once
#include <string>
#include <string_view>

#include "platform/bitmap.h"

namespace nv {

// A font as the program names it. `face` is the program's own face name ("Times New Roman",
// "ＭＳ ゴシック", ...), mapped to an installed font through the substitution table.
struct FontSpec {
    std::string face = "Times New Roman";
    int cellHeight = 22;  // ascent + descent in pixels (a "font height" of the program)
    int weight = 400;     // 400 regular, 700 bold
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    bool smooth = true;  // anti-aliased glyph edges; callers switch it off below 12 pixels
};

// Size of a point size in the program's terms: points at the screen's dots per inch (96).
int CellHeightForPoints(int points);

// The installed family a program face name maps to (the substitution table; data).
std::string InstalledFamilyFor(std::string_view face);
// The table read backwards: the program face an installed family stands in for (the first one
// when it stands in for several), the family itself when it stands in for none.
std::string ProgramFaceFor(std::string_view family);

// Width and height of `utf8Text` drawn in `font`; height is the font's cell height actually
// reached (the largest reachable size not above `cellHeight`).
Size MeasureText(const FontSpec& font, std::string_view utf8Text);

// Draws `utf8Text` with its cell's top-left corner at (x, y). With `opaque` the text's cell
// rectangle is first filled with `back`; otherwise only the glyphs are painted.
// Needs a running PlatformRuntime (fonts come from the window system).
void DrawText(Bitmap& target, int x, int y, const FontSpec& font, std::string_view utf8Text,
              Colour fore, Colour back, bool opaque);

}  // namespace nv
