#pragma once
// What the open and save dialogs share: the four image kinds, listed alike in both, and the
// title of the message a failed open or save shows.
#include <array>
#include <string_view>

namespace nv {

inline constexpr std::array<std::string_view, 4> kImageKindFilters = {
    "ビットマップ ファイル(*.BMP,*.DIB)", "ＪＰＥＧ     ファイル(*.JPG,*.JPEG)",
    "ＰＮＧ       ファイル(*.PNG)", "ＧＩＦ       ファイル(*.GIF)"};
inline constexpr std::string_view kAllFilesFilter = "全てのファイル(*.*)";

inline constexpr std::string_view kFileFailureTitle = "失敗";

}  // namespace nv
