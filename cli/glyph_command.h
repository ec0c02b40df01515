#pragma once
#include <span>
#include <string>

#include "cli/command_io.h"

namespace nv {

// notavista glyph N -o FILE [--line-width W] [--antialias] [--scale S]
// The stroke glyph N (89..105) as a symbol, as the math palette's shape cells make it, drawn
// with the given line width and smoothing and at the given scale, then saved as
// "名前を付けて保存" saves it. Needs the platform runtime (codecs).
int RunGlyphCommand(const BatchIo& io, std::span<const std::string> args);

}  // namespace nv
