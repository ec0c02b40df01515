#pragma once
// OK on a value page (or Enter in its value box): the typed value is applied to the symbol the
// page was opened for.
#include <string_view>

#include "app/app.h"

namespace nv {

inline constexpr std::string_view kValueHintTitle = "説明";
inline constexpr std::string_view kRotationHint =
    "回転するウィンドウにポイントし、右クリックメニューより　「回転」　を選択して下さい。";
inline constexpr std::string_view kLineWidthHint =
    "「線の太さ」を指定するウィンドウにポイントし右クリックメニューより「線種→線の太さ→値を指定」"
    "を選択して下さい。";
inline constexpr std::string_view kPositionHint =
    "「位置」を指定するウィンドウにポイントし右クリックメニューより「位置の指定」を選択して下さい"
    "。";

inline constexpr int kSmallestLineWidth = 1;
inline constexpr int kLargestLineWidth = 5;

// Nothing without a symbol window or on a page that takes no value. A page whose symbol was
// never chosen beeps and says which popup command chooses it; a symbol deleted since is left
// alone. A value the page refuses beeps and changes nothing.
void ApplyValueBox(App& app);

// The value page shown, nullopt when the panel shows none.
std::optional<ValuePage> ShownValuePage(const App& app);

}  // namespace nv
