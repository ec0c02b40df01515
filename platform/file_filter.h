#pragma once
#include <string>

namespace nv {

// A file-dialog filter as the program writes it, "ＰＮＧ ファイル(*.PNG)" or "画像(*.BMP;*.DIB)",
// in the form Qt's file dialog reads: patterns (separated by ";", "," or spaces) joined by
// spaces, each offered in lower and upper case because names here are matched case-sensitively
// ("a.png" must show under *.PNG), and "*.*" as "*" so that it lists every file.
// A filter without a pattern list is returned unchanged.
std::string DialogFilter(const std::string& filter);

}  // namespace nv
