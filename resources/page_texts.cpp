#include "resources/page_texts.h"

#include <array>

namespace nv {

namespace {

// Lines are 168 pixels wide at most: nine full-width characters at 12 points after the
// 12-pixel margin.
constexpr std::array<std::string_view, 19> kIntroduction = {
    "＄ＣNotavista＄＄Ｋへようこそ＄",
    "＄Ｋ数式や物理・化学の＄",
    "＄Ｋ記号の画像を作る＄",
    "＄Ｋプログラムです。＄",
    "",
    "＄Ａ入力ボックス＄＄Ｋに文字＄",
    "＄Ｋを入れて＄＄ＡEnter＄＄Ｋを＄",
    "＄Ｋ押すと記号ウィン＄",
    "＄Ｋドウができます。＄",
    "",
    "＄Ｃ右ドラッグ＄＄Ｋで記号を＄",
    "＄Ｋ囲むと、合成記号に＄",
    "＄Ｋなります。＄",
    "",
    "＄Ｃグラフ＄＄Ｋでは式から＄",
    "＄Ｋ関数のグラフを描き＄",
    "＄Ｋます。使い方は＄",
    "＄Ａ操作法概略＄＄Ｋへ。＄",
    "＄＄",
};

constexpr std::array<std::string_view, 27> kOperationSummary = {
    "＄Ｃ記号を作る＄",
    "＄Ｋ入力ボックスに文字＄",
    "＄Ｋを入れて＄＄ＡEnter＄",
    "＄Ｋか緑の矢印を押す。＄",
    "",
    "＄Ｃ移動＄",
    "＄Ｋ記号を左ドラッグ。＄",
    "",
    "＄Ｃ合成＄",
    "＄Ｋ作業領域を右ドラッ＄",
    "＄Ｋグして記号を囲む。＄",
    "",
    "＄Ｃ拡大・縮小＄",
    "＄Ｋ枠をドラッグする。＄",
    "",
    "＄Ｃ編集・保存＄",
    "＄Ｋ記号を右クリックし＄",
    "＄Ｋメニューから選ぶ。＄",
    "",
    "＄Ｃ画面の取り込み＄",
    "＄ＡF8＄＄Ｋで範囲の角を＄",
    "＄Ｋ二つ指定する。＄",
    "",
    "＄Ｃグラフ＄",
    "＄Ｋメニューの＄＄Ａグラフ＄",
    "＄Ｋで式を入力する。＄",
    "＄＄",
};

}  // namespace

std::span<const std::string_view> IntroductionPage() { return kIntroduction; }
std::span<const std::string_view> OperationSummaryPage() { return kOperationSummary; }

}  // namespace nv
