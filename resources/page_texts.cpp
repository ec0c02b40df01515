/*
 * Holds the fixed texts of the explanation panel, the symbol windows' value pages and the graph
 * help window as constant tables, and hands each one out as a span over its static storage. The
 * colour-mark-up pages are lists of lines split into blocks by the page-end line, and RenderMarkup
 * consumes them block by block through the index it answers. The graph help pages use the '|'
 * style mark-up instead and end where their span ends.
 */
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

// The array's size must equal the number of entries: extra entries fail to compile, while fewer
// would leave empty views after the end line that still count in the span's size.
// PaintOperationSummary puts a bullet before each line whose first segment is Ｃ, finding those
// lines by the colour MarkupColour gives that letter.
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

// The value pages: consecutive blocks, each ended by "＄＄". The first is drawn bold beside the
// value box's row, the second below the OK button, the rotation page's third under the second.
// Regular lines hold ten full-width characters, bold ones nine.
constexpr std::string_view kRotationPage[] = {
    "＄Ｃ回転角度を入力して＄",
    "＄Ｃ下さい＄",
    "＄＄",
    "＄Ｋ値を入れて＄＄ＡOK＄＄Ｋを押す＄",
    "＄Ｋと回転します。＄",
    "＄Ｋ単位は度です。＄",
    "＄＄",
    "＄Ｋメニューの＄",
    "＄Ａ回転前の状態に戻す＄",
    "＄Ｋで元に戻ります。＄",
    "＄＄",
};

// Two blocks. The spaces after Ｋ belong to the segment's text, so they are measured and painted
// with it and push the words to the right.
constexpr std::string_view kLineWidthPage[] = {
    "＄Ｃ線の太さを入力して＄",
    "＄Ｃ下さい＄",
    "＄＄",
    "＄Ｋ    値は１～５です。＄",
    "＄Ｋ値を入れて＄＄ＡOK＄＄Ｋを押す＄",
    "＄Ｋと描き直します。＄",
    "＄＄",
};

// A line may hold several segments, each opened by its own mark and letter; ParseMarkupLine gives
// them in order, and RenderMarkup lays them end to end in one row.
constexpr std::string_view kPositionPage[] = {
    "＄Ｃ位置を指定して＄",
    "＄Ｃ下さい＄",
    "＄＄",
    "＄Ｋ上記の値は現在の＄",
    "＄Ｋ位置です。＄",
    "＄Ｋカンマの左側は＄",
    "＄ＡＸ座標＄＄Ｋで、右側は＄",
    "＄ＡＹ座標＄＄Ｋです。＄",
    "＄Ｋ値を入れて＄＄ＡOK＄＄Ｋを押す＄",
    "＄Ｋと移動します。＄",
    "＄＄",
};

// The properties page's labels, each a block of its own: the page places every one at its own
// point and size, and writes the symbol's values beside them. The letters R, G and B serve
// both colours.
constexpr std::string_view kPropertiesPage[] = {
    "＄Ｋ・ウィンドウのサイズ＄",
    "＄＄",
    "＄Ｋ・内接枠のサイズ＄",
    "＄＄",
    "＄Ｋ・内接枠の位置(左上隅)＄",
    "＄＄",
    "＄Ｋ・テキストカラー＄",
    "＄＄",
    "＄ＡＲ＄",
    "＄＄",
    "＄ＢＧ＄",
    "＄＄",
    "＄ＣＢ＄",
    "＄＄",
    "＄Ｋ・背景色＄",
    "＄＄",
    "＄Ｋ・記号/イメージ＄",
    "＄＄",
    "＄Ｋ・ﾌｫﾝﾄｻｲｽﾞ/ﾎﾟｲﾝﾄ＄",
    "＄＄",
    "＄Ｋ・合成記号数＄",
    "＄＄",
    "＄Ｃ詳細情報＄",
    "＄＄",
};

// Two blocks: the two Ｃ lines form the heading and the rest form the instructions.
constexpr std::string_view kCorrectPositionsPage[] = {
    "＄Ｃ要素をドラッグして＄",
    "＄Ｃ下さい＄",
    "＄＄",
    "＄Ｋ動かす要素を左ボタン＄",
    "＄Ｋで押さえて移動します。＄",
    "＄Ｋ終わったら＄＄ＡOK＄＄Ｋ、＄",
    "＄Ｋ元に戻すには＄＄Ａ終了＄",
    "＄Ｋを押して下さい。＄",
    "＄＄",
};

// The full-width digits and brackets are plain characters within Ｋ segments, not mark-up.
constexpr std::string_view kCorrectSizesPage[] = {
    "＄Ｃ要素をクリックし大き＄",
    "＄Ｃさを入力して下さい＄",
    "＄＄",
    "＄Ｋ文字はフォントサイズ＄",
    "＄Ｋ（８～２５０）、＄",
    "＄Ｋその他は＄＄Ａ幅x高さ＄",
    "＄Ｋを入れて＄＄ＡOK＄＄Ｋを押す＄",
    "＄Ｋと補正します。＄",
    "＄Ａ終了＄＄Ｋで元に戻ります。＄",
    "＄＄",
};

// Each entry is one row of the help page. A '|' followed by a letter switches the style partway
// through a line, so "|ix|n" shows x in the variable style and then returns to plain text. None of
// these lists has an end line; the span's size gives their length.
constexpr std::string_view kCartesianHelp[] = {
    "|h◆ 関数が|k ｘ－ｙ座標 |h形式の時の｢数式｣入力例。",
    "",
    "(１，２)を中心とし半径８の円を描く場合",
    "   |f(ｘ-1)^2+(ｙ-2)^2=8^2",
    "変数は |ix|n と |iy|n です。",
    "",
    "曲線の方程式をy=f(x)又は",
    "x=f(y) 又は f(x,y)=a (aは",
    "定数)の形式で指定します。",
    "(例1)",
    "   |fy=sinh(x)",
    "(例2) 楕円",
    "   |fx^2/8^2+y^2/5^2=1",
    "(例3) 正葉線",
    "   |fx^3+y^3=3*4*x*y",
};

// The "|m" lines hold mathematics that is shown but not typed as it stands, unlike the "|f"
// formulas.
constexpr std::string_view kParametricHelp[] = {
    "|h◆ 関数が|k 媒介変数 |h形式の時の｢数式｣入力例。",
    "",
    "星芒形を描く場合下記の式を｢数式｣入力欄に入力します。",
    "   |fｘ=9*cos(ｔ)^3,ｙ=9*sin(ｔ)^3",
    "・ｘの式とｙの式はカンマで区切ります。",
    "・数学関数の式は括弧で括ります。",
    "変数は |ix|n と |iy|n と |it|n です。",
    "",
    "x=|iφ|n(t),y=|iψ|n(t)の形式の媒介変数表示で曲線を指定します。",
    "(例1) はい線(Cycloid)を描く",
    "   |mx=2*(t-sin(t)),",
    "   |my=2*(1-cos(t))",
};

// The entry that is exactly "|d", matching kHelpDiagramLine, stands for the polar diagram's place
// on the page.
constexpr std::string_view kPolarHelp[] = {
    "|h◆ 関数が|k 極座標 |h形式の時の｢数式｣入力例。",
    "",
    "四葉線を描く場合下記の式を｢数式｣入力欄に入力します。",
    "   |fr=7*cos(2*θ)",
    "又は",
    "   |fr=7*cos(2*s)",
    "変数は |ir|nと|is|n (又は|bθ|n) です。",
    "",
    "曲線上の点と原点を結んだ線分の長さ r と、x 軸となす角 θ の関係 r=f(θ) で曲線を指定します。",
    "|m  x=rcos(θ)=f(θ)cos(θ)",
    "|m  y=rsin(θ)=f(θ)sin(θ)",
    "|d",
    "(例1) 正匝線",
    "   |fr=6*sin(3*θ)",
    "(例2) 連珠形",
    "|f      r^2=25*cos(2*s)",
};

// Headings use "|h", and "|n" returns to plain text when more follows on the same line.
constexpr std::string_view kGeneralHelp[] = {
    "|h数式の中で使用出来る文字|n 又は単語",
    "|h数字|n  0 1 2 3 4 5 6 7 8 9",
    "|h演算子",
    "  ＾(べき乗)  + (加　算)",
    "  - (減　算)  * (乗　算)",
    "  / (除　算)",
    "|h変数|n  |ix  y  t  r  s|n (又は|bθ|n)",
    "|hその他|n  π  ,   .  ＝  (   )",
    "|h関数",
    "  abs  exp  log  rnd",
    "  sqr  int  fix  sgn  cint",
    "|h三角関数",
    "  sin  cos  tan",
    "  cot  sec  cosec",
    "|h逆三角関数",
    "  asin  acos  atan",
    "  acot  asec  acosec",
    "|h双曲線関数",
    "  sinh  cosh  tanh",
    "  coth  sech  cosech",
    "|h逆双曲線関数",
    "  asinh  acosh  atanh",
    "  acoth  asech  acosech",
    "|h演算子の優先順位",
    "  1 ＾   2 * /   3 + -",
    "括弧の中と関数が先に計算されます。",
    "関数の引数は括弧で括ります。",
};

// The outer braces belong to std::array and the inner ones to its built-in array of GraphHelpPage.
// Each lines member is a span over one of the arrays above.
constexpr std::array<GraphHelpPage, 4> kGraphHelpPages = {{
    {"|ix|nー|iy|n座標", kCartesianHelp},
    {"媒介変数", kParametricHelp},
    {"極座標", kPolarHelp},
    {"全 般", kGeneralHelp},
}};

}  // namespace

// Each accessor answers a span over a namespace-scope array, so the views stay valid for the
// program's whole life and nothing is copied.
std::span<const std::string_view> IntroductionPage() { return kIntroduction; }
std::span<const std::string_view> OperationSummaryPage() { return kOperationSummary; }
std::span<const std::string_view> RotationPage() { return kRotationPage; }
std::span<const std::string_view> LineWidthPage() { return kLineWidthPage; }
std::span<const std::string_view> PositionPage() { return kPositionPage; }
std::span<const std::string_view> PropertiesPage() { return kPropertiesPage; }
std::span<const std::string_view> CorrectPositionsPage() { return kCorrectPositionsPage; }
std::span<const std::string_view> CorrectSizesPage() { return kCorrectSizesPage; }
std::span<const GraphHelpPage> GraphHelpPages() { return kGraphHelpPages; }

}  // namespace nv
