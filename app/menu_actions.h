#pragma once
#include "app/app.h"

namespace nv {

inline constexpr std::string_view kHelpFile = "Notavista.chm";
inline constexpr std::string_view kHelpTitle = "ヘルプ";
inline constexpr std::string_view kNoHelpViewerText =
    "ヘルプファイル Notavista.chm を開くプログラムが見つかりません。"
    "CHM ファイルを表示するプログラム（xchm など）をインストールして下さい。";
inline constexpr std::string_view kConfirmTitle = "確認メッセージ";
inline constexpr std::string_view kDeleteAllQuestion = "作成した全ての記号ウィンドウを削除しますか";
inline constexpr std::string_view kCharacterEditorTitle = "外字エディタ";
inline constexpr std::string_view kNoCharacterEditorText =
    "文字エディタが見つかりません。gucharmap または kcharselect をインストールして下さい。";

// The action of menu-bar item 0..12.
void RunMenuItem(App& app, int item);
// The input box's text becomes a text symbol (Enter in the box, or the green arrow).
void MakeSymbolFromInputBox(App& app);
// Where the graph information window opens for a new graph (menu item 9).
void OpenGraphWindowForNewGraph(App& app);
// Where the graph information window is closed by the loop (its close box).
void CloseGraphWindow(App& app);

}  // namespace nv
