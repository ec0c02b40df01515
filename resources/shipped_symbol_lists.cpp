/*
 * Builds, as constant data, the element lists of the two shipped symbol libraries. Small builders
 * (Line, Fraction, Operator, Limit, Vector, Matrix, Dot) each return a list whose xRef and yRef
 * values are indices into that same list, so a builder's output is used whole, or re-indexed as
 * Limit does. The two public functions fill a function-local static vector on their first call and
 * return a span over it, which stays valid for the rest of the program. Every text is a
 * string_view into a string literal.
 */
#include "resources/shipped_symbol_lists.h"

namespace nv {

namespace {

using E = ShippedElement;

// Line draws scripts at 13 px against the 22 px default, and moves a subscript by +5 and a
// superscript by -9 from its run's baseline.
constexpr int kScriptSize = 13;
constexpr int kSubscriptDrop = 5;
constexpr int kSuperscriptRise = -9;
// Line's gap before an element is 6 after a space, 1 between touching pieces and 0 before the
// first element.
constexpr int kWordGap = 6;
constexpr int kLetterGap = 1;
constexpr int kFractionBar = 95;  // a horizontal line, drawn to any length
constexpr int kShortBar = 101;

// The length of the UTF-8 character that starts with `lead`.
size_t CharacterLength(char lead) {
    const auto byte = static_cast<unsigned char>(lead);
    // Lead bytes below 0x80 give one byte, below 0xE0 two, below 0xF0 three, and the rest four;
    // "→" starts with 0xE2, so it counts 3.
    return byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
}

// A line of formula text as its elements: words split at spaces, "_x" a subscript and "^x" a
// superscript (one character, or "{...}" for more), everything else full size on one
// baseline. Chemical formulas and units are written this way.
std::vector<E> Line(std::string_view line, bool italic = false) {
    std::vector<E> elements;
    int lastRun = -1;
    bool wordStart = true;
    const auto gap = [&] { return elements.empty() ? 0 : wordStart ? kWordGap : kLetterGap; };
    size_t at = 0;
    while (at < line.size()) {
        if (line[at] == ' ') {
            wordStart = true;
            ++at;
            continue;
        }
        // A script is placed After the element just before it, but on the baseline of the last
        // full-size run, so in "SO_4^{2-}" both "4" and "2-" hang from "SO", with the superscript
        // 1 px right of the subscript.
        if (line[at] == '_' || line[at] == '^') {
            const bool sub = line[at] == '_';
            size_t from = at + 1, to = from;
            if (from < line.size() && line[from] == '{') {
                to = line.find('}', ++from);
                // Without a closing brace the script runs to the end of the line; at then passes
                // the line's size, and the loop ends.
                if (to == std::string_view::npos) to = line.size();
                at = to + 1;
            } else {
                // A lone '_' or '^' at the end of the line gives an empty script, because from
                // equals to.
                to = from < line.size() ? from + CharacterLength(line[from]) : from;
                at = to;
            }
            elements.push_back({.text = line.substr(from, to - from),
                                .size = kScriptSize,
                                .italic = italic,
                                .dx = gap(),
                                .yRef = lastRun,
                                .dy = sub ? kSubscriptDrop : kSuperscriptRise});
            wordStart = false;
            continue;
        }
        // A run ends at a space or a script mark: "cm^2" gives "cm" at dx 0, then "2" at size 13,
        // dx 1 and dy -9 against it.
        size_t end = at;
        while (end < line.size() && line[end] != ' ' && line[end] != '_' && line[end] != '^')
            ++end;
        elements.push_back({.text = line.substr(at, end - at),
                            .italic = italic,
                            .dx = gap(),
                            .yRef = lastRun < 0 ? -1 : lastRun});
        // Only full-size runs become lastRun, so in "H_2O" the "O" follows the "2" across but
        // returns to the baseline of "H".
        lastRun = int(elements.size()) - 1;
        wordStart = false;
        at = end;
    }
    return elements;
}

// Numerator over denominator, the bar as wide as the wider of them and a little more.
std::vector<E> Fraction(std::string_view numerator, std::string_view denominator, bool italic) {
    // The denominator hangs 7 px and the bar 3 px below the numerator, element 0, both centred on
    // it, so the bar falls between the two.
    return {
        {.text = numerator, .italic = italic},
        {.text = denominator, .italic = italic, .xRef = 0, .x = AlongX::Centre, .dx = 0,
         .yRef = 0, .y = AlongY::Below, .dy = 7},
        {.text = {}, .glyph = kFractionBar, .lineWidth = -1, .xRef = 0, .x = AlongX::Centre, .dx = 0,
         .yRef = 0, .y = AlongY::Below, .dy = 3},
    };
}

// A big operator (integral, sum, product) with limits above and below, or at its right for
// the integral, followed by its operand.
std::vector<E> Operator(std::string_view sign, int size, std::string_view upper,
                        std::string_view lower, std::string_view operand, bool limitsAtRight) {
    std::vector<E> elements = {{.text = sign, .size = size}};
    // Limits at the right sit after the sign but overlap it: the upper is top-aligned and 2 px
    // back, the lower bottom-aligned and 8 px back. Otherwise both are centred on the sign, 2 px
    // above and below it.
    if (limitsAtRight) {
        elements.push_back({.text = upper, .size = 14, .italic = true, .xRef = 0, .dx = -2,
                            .yRef = 0, .y = AlongY::Top});
        elements.push_back({.text = lower, .size = 14, .italic = true, .xRef = 0, .dx = -8,
                            .yRef = 0, .y = AlongY::Bottom});
    } else {
        elements.push_back({.text = upper, .size = 14, .italic = true, .xRef = 0,
                            .x = AlongX::Centre, .dx = 0, .yRef = 0, .y = AlongY::Above,
                            .dy = 2});
        elements.push_back({.text = lower, .size = 14, .italic = true, .xRef = 0,
                            .x = AlongX::Centre, .dx = 0, .yRef = 0, .y = AlongY::Below,
                            .dy = 2});
    }
    // The operand follows the upper limit (element 1) when the limits are at the right, otherwise
    // the sign (element 0), 4 px on and centred on the sign's middle.
    const int widerLimit = limitsAtRight ? 1 : 0;
    elements.push_back({.text = operand, .italic = true, .xRef = widerLimit, .dx = 4, .yRef = 0,
                        .y = AlongY::Middle});
    return elements;
}

// A limit: "lim" with what runs where below it, then the expression.
std::vector<E> Limit(std::string_view approach, std::vector<E> expression) {
    std::vector<E> elements = {
        {.text = "lim"},
        {.text = approach, .size = 12, .italic = true, .xRef = 0, .x = AlongX::Centre,
         .dx = 0, .yRef = 0, .y = AlongY::Below, .dy = 2},
    };
    // "lim" and the approach come first, so each reference the expression holds shifts by two, and
    // -1 still means the element before. In 関数の極限値 the fraction's references to 0 become 2, its
    // numerator.
    for (E e : expression) {
        // The expression's own references count from its first element.
        e.xRef = e.xRef < 0 ? -1 : e.xRef + 2;
        e.yRef = e.yRef < 0 ? -1 : e.yRef + 2;
        elements.push_back(e);
    }
    // The expression's first element then follows "lim" by 6 px on its baseline; the expression
    // must hold at least one element, or elements[2] is past the end.
    elements[2].xRef = 0;
    elements[2].dx = 6;
    elements[2].yRef = 0;
    return elements;
}

// A letter with an arrow over it.
std::vector<E> Vector(std::string_view letters) {
    // letters.size() counts bytes, so "AB" gets the 22 px arrow and "a" the 14 px one.
    return {{.text = letters, .italic = true},
            {.text = "→", .size = letters.size() > 1 ? 22 : 14, .xRef = 0, .x = AlongX::Centre,
             .dx = 0, .yRef = 0, .y = AlongY::Above, .dy = 1}};
}

// A 2 × 2 matrix between the brackets given.
std::vector<E> Matrix(std::string_view open, std::string_view close, std::string_view a,
                      std::string_view b, std::string_view c, std::string_view d) {
    // Indices: 0 open, 1 a, 2 b, 3 c, 4 d, 5 close. c is left-aligned under a, b and d follow a
    // and c across on their baselines, and close follows b, top-aligned with open.
    return {
        {.text = open, .size = 56},
        {.text = a, .italic = true, .xRef = 0, .dx = 5, .yRef = 0, .y = AlongY::Top, .dy = 8},
        {.text = b, .italic = true, .xRef = 1, .dx = 14, .yRef = 1},
        {.text = c, .italic = true, .xRef = 1, .x = AlongX::Left, .dx = 0, .yRef = 0,
         .y = AlongY::Bottom, .dy = -8},
        {.text = d, .italic = true, .xRef = 2, .x = AlongX::Left, .dx = 0, .yRef = 3},
        {.text = close, .size = 56, .xRef = 2, .dx = 5, .yRef = 0, .y = AlongY::Top},
    };
}

// A dot; three of them make the vertical and the diagonal ellipsis.
E Dot(AlongX x, int dx) {
    // Each dot is placed against the one before it: Left with dx 0 stacks the dots straight down,
    // 3 px apart, and After with dx 3 also steps them right, giving the diagonal.
    return {.text = ".", .x = x, .dx = dx, .y = AlongY::Below, .dy = 3};
}

}  // namespace

std::span<const ShippedSymbol> ProgramLibrarySymbols() {
    static const std::vector<ShippedSymbol> symbols = {
        {"縦三点", {{.text = "."}, Dot(AlongX::Left, 0), Dot(AlongX::Left, 0)}},
        {"斜め三点", {{.text = "."}, Dot(AlongX::After, 3), Dot(AlongX::After, 3)}},
        {"°K", {{.text = "°"}, {.text = "K", .dx = 1, .y = AlongY::Top}}},
        {"エイチバー",
         {{.text = "h", .italic = true},
          {.text = {}, .glyph = kShortBar, .lineWidth = 8, .xRef = 0, .x = AlongX::Left, .dx = 2, .yRef = 0,
           .y = AlongY::Top, .dy = 5}}},
        {"cm2", Line("cm^2")},
        {"cm3", Line("cm^3")},
        {"m3", Line("m^3")},
        {"H2O", Line("H_2O")},
        {"CO2", Line("CO_2")},
    };
    return symbols;
}

// In 平方根 the bar has lineWidth 0, so it spans the x's width plus 6, starting 3 px left of the x
// and top-aligned with the √.
std::span<const ShippedSymbol> ExtendedLibrarySymbols() {
    static const std::vector<ShippedSymbol> symbols = {
        {"定積分", Operator("∫", 44, "b", "a", "f(x)dx", true)},
        {"無限区間の積分", Operator("∫", 44, "∞", "-∞", "f(x)dx", true)},
        {"重積分",
         {{.text = "∬", .size = 44},
          {.text = "D", .size = 14, .italic = true, .xRef = 0, .dx = -4, .yRef = 0,
           .y = AlongY::Bottom},
          {.text = "f(x,y)dxdy", .italic = true, .dx = 4, .yRef = 0, .y = AlongY::Middle}}},
        {"総和", Operator("Σ", 36, "n", "k=1", "a", false)},
        {"無限級数", Operator("Σ", 36, "∞", "n=1", "a", false)},
        {"総積", Operator("Π", 36, "n", "k=1", "a", false)},
        {"極限", Limit("x→∞", {{.text = "f(x)", .italic = true}})},
        {"極限（x→a）", Limit("x→a", {{.text = "f(x)", .italic = true}})},
        {"数列の極限", Limit("n→∞", Line("a_n", true))},
        {"関数の極限値", Limit("h→0", Fraction("f(x+h)-f(x)", "h", true))},
        {"ベクトルa", Vector("a")},
        {"ベクトルb", Vector("b")},
        {"ベクトルF", Vector("F")},
        {"ベクトルv", Vector("v")},
        {"ベクトルAB", Vector("AB")},
        {"分数1/2", Fraction("1", "2", false)},
        {"分数a/b", Fraction("a", "b", true)},
        {"分数1/n", Fraction("1", "n", true)},
        {"分数(x+1)/(x-1)", Fraction("x+1", "x-1", true)},
        {"微分dy/dx", Fraction("dy", "dx", true)},
        {"微分d/dx", Fraction("d", "dx", true)},
        {"偏微分", Fraction("∂f", "∂x", true)},
        {"行列（丸括弧）", Matrix("(", ")", "a", "b", "c", "d")},
        {"行列（角括弧）", Matrix("[", "]", "a", "b", "c", "d")},
        {"行列式", Matrix("|", "|", "a", "b", "c", "d")},
        {"平方根",
         {{.text = "√", .size = 28},
          {.text = "x", .italic = true, .dx = 1, .yRef = 0, .y = AlongY::Bottom, .dy = -1},
          {.text = {}, .glyph = kFractionBar, .lineWidth = 0, .xRef = 1, .x = AlongX::Left, .dx = -3,
           .yRef = 0, .y = AlongY::Top}}},
        {"二乗", Line("x^2", true)},
        {"三乗", Line("x^3", true)},
        {"指数関数", Line("e^x", true)},
        {"添字n", Line("x_n", true)},
        {"漸化式", Line("a_{n+1} = a_n + d", true)},
        {"水の生成", Line("2H_2 + O_2 → 2H_2O")},
        {"炭素の燃焼", Line("C + O_2 → CO_2")},
        {"メタンの燃焼", Line("CH_4 + 2O_2 → CO_2 + 2H_2O")},
        {"アンモニアの合成", Line("N_2 + 3H_2 → 2NH_3")},
        {"塩化ナトリウムの電離", Line("NaCl → Na^+ + Cl^-")},
        {"中和", Line("HCl + NaOH → NaCl + H_2O")},
        {"光合成", Line("6CO_2 + 6H_2O → C_6H_{12}O_6 + 6O_2")},
        {"鉄の酸化", Line("4Fe + 3O_2 → 2Fe_2O_3")},
        {"炭酸カルシウムの分解", Line("CaCO_3 → CaO + CO_2")},
        {"硫酸イオン", Line("SO_4^{2-}")},
    };
    return symbols;
}

}  // namespace nv
