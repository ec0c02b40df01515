#pragma once
// How numbers about a symbol read wherever the program describes it: the status bar, the
// properties page and the element details share these, so a size reads the same in all three.
#include <string>

namespace nv {

// Decimal with a blank where a minus sign would stand: " 40", "-3".
std::string SignedDecimal(int n);
// A window or picture size: " 40 x 30 ﾋﾟｸｾﾙ".
std::string PixelSizeText(int width, int height);
// A point: "(12 ，-3)".
std::string CornerText(int x, int y);
// A stored font size: whole sizes without a fraction, others as the float reads.
std::string FontSizeText(float size);

}  // namespace nv
