/*
 * Turns the formula a user typed into text the plotter can evaluate, together with its kind of
 * equation and any extra parts. Prepare normalises the text (π to digits, θ to s, full-width
 * characters to ASCII, lower case, spaces removed). ScanWords then builds a scanCopy of the same
 * length in which every scanned word except variables, "," and "=" is masked by "$", so positions
 * found in scanCopy line up with text. The letters left in scanCopy choose the path: a comma leads
 * to ParametricForms, no x and no y to PolarForms, and anything else to InverseHyperbolic and
 * ExplicitForms. Implicit kinds finally become left-(right), and PrepareFormula returns the result
 * with the first error code met, or 0.
 */
#include <array>
#include <string>
#include <string_view>

#include "graph/formula.h"
#include "graph/formula_functions.h"
#include "platform/pi.h"
#include "platform/utf8.h"

namespace nv::graph {
namespace {

// The words besides the function names, in the order the scan visits them after the names.
constexpr std::array<std::string_view, 25> kOtherWords = {
    "(", ")", "*", "+", ",", "-", "/", "^", "x", "y", "t", "r", "s",
    "=", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "."};

void ReplaceAll(std::string& text, std::string_view search, std::string_view replacement) {
    // Searching on from the end of the inserted text means a replacement that contains the search
    // text is not found again, so the loop ends.
    for (size_t at = text.find(search); at != std::string::npos;
         at = text.find(search, at + replacement.size()))
        text.replace(at, search.size(), replacement);
}

// The ASCII character a full-width or look-alike character stands for, or 0.
char HalfWidth(char32_t c) {
    // The full-width forms U+FF01..U+FF5E lie a fixed 0xFEE0 above their ASCII characters, e.g.
    // U+FF21 becomes 0x41 'A'.
    if (c >= 0xFF01 && c <= 0xFF5E) return static_cast<char>(c - 0xFEE0);
    if (c == 0x3000) return ' ';
    if (c == 0x2212) return '-';  // the minus sign that CP932 text maps to "－"
    return 0;
}

// Full-width letters, digits and symbols become ASCII, then ASCII letters lower case. Anything
// else (also bytes that are not UTF-8) passes unchanged and is refused later by the word scan.
std::string HalfWidthLower(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        const Utf8Char c = DecodeUtf8(text, i);
        if (const char ascii = HalfWidth(c.code))
            out += ascii;
        else
            out += text.substr(i, c.length);
        i += c.length;
    }
    // Lower-casing runs after the conversion, so full-width capitals end up lower case too.
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

void RemoveAll(std::string& text, std::string_view what) {
    // The search restarts at the same position because erasing closes the gap, and the next
    // occurrence may begin right there.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at))
        text.erase(at, what.size());
}

// These stay visible in scanCopy because the form of the equation is later read from them.
bool KeptInScan(std::string_view word) {
    return word == "," || word == "x" || word == "y" || word == "t" || word == "r" || word == "s" ||
           word == "=";
}

// Parentheses and digits may stand twice in a row ("((", "12"); any other word twice in a row is
// refused.
bool MayRepeat(std::string_view word) {
    return word == "(" || word == ")" || (word.size() == 1 && word[0] >= '0' && word[0] <= '9');
}

// Overwrites every occurrence of `word` in `scanCopy` by "$" unless it is a variable, "," or
// "="; notes the inverse hyperbolic function it names. kMalformedError for a word written twice
// in a row ("sinsin", "xx", "**").
int ScanWord(std::string_view word, InverseHypKind inverseHypKind, std::string& scanCopy,
             PreparedFormula& out) {
    // Each match is masked with as many "$" as it has characters, so scanCopy keeps the length and
    // positions of text, and letters inside a masked name can no longer be taken for a variable or
    // another word.
    for (size_t at = scanCopy.find(word); at != std::string::npos;
         at = scanCopy.find(word, at + word.size())) {
        if (inverseHypKind != kNoInverseHyp) {
            out.inverseHypKind = inverseHypKind;
            out.inverseHypName = word;
        }
        if (!KeptInScan(word)) scanCopy.replace(at, word.size(), word.size(), '$');
        // The following occurrence is not masked yet at this point, so the comparison still
        // catches "sinsin".
        if (!MayRepeat(word) && scanCopy.compare(at + word.size(), word.size(), word) == 0)
            return kMalformedError;
    }
    return 0;
}

// The function names longest first, then the other words; anything left that is not a word
// makes the formula malformed.
int ScanWords(const std::string& text, std::string& scanCopy, PreparedFormula& out) {
    scanCopy = text;
    for (const FormulaFunction& function : kFormulaFunctions) {
        if (int error = ScanWord(function.name, function.inverseHypKind, scanCopy, out))
            return error;
    }
    for (std::string_view word : kOtherWords) {
        if (int error = ScanWord(word, kNoInverseHyp, scanCopy, out)) return error;
    }
    // Once every word is masked, a character that is neither "$" nor a kept word belongs to no
    // word, e.g. a stray "!".
    for (char c : scanCopy) {
        if (std::string_view("$,xytrs=()").find(c) == std::string_view::npos)
            return kMalformedError;
    }
    return 0;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// A plain "y=atanh(x)" is drawn as its inverse; any other use of an inverse hyperbolic
// function keeps it and notes the forward function of its argument for the plotter.
int InverseHyperbolic(std::string& text, std::string& scanCopy, PreparedFormula& out) {
    static constexpr std::array<std::array<std::string_view, 2>, 8> kInverted = {{
        {"y=atanh(x)", "x=tanh(y)"},
        {"y=acoth(x)", "x=coth(y)"},
        {"y=asech(x)", "x=sech(y)"},
        {"y=acosech(x)", "x=cosech(y)"},
        {"x=atanh(y)", "y=tanh(x)"},
        {"x=acoth(y)", "y=coth(x)"},
        {"x=asech(y)", "y=sech(x)"},
        {"x=acosech(y)", "y=cosech(x)"},
    }};
    for (const auto& [form, inverted] : kInverted) {
        // Example: "y=atanh(x)" becomes "x=tanh(y)", which ExplicitForms then takes as explicit in
        // x.
        if (text == form) {
            text = inverted;
            PreparedFormula ignored;
            // The rescan keeps scanCopy in step with the rewritten text; its notes go to a
            // throwaway, so the kind cleared below stays cleared.
            ScanWords(text, scanCopy, ignored);
            out.inverseHypKind = kNoInverseHyp;
            return 0;
        }
    }
    if (text == "y=acosh(x)" || text == "x=acosh(y)") {
        out.inverseHypKind = kNoInverseHyp;
        return 0;
    }
    const size_t nameAt = text.find(out.inverseHypName);
    int depth = 0;
    bool opened = false;
    size_t close = std::string::npos;
    // The walk starts at the name and stops at the ")" that brings the depth back to zero, the one
    // closing the name's argument.
    for (size_t i = nameAt; i < text.size() && close == std::string::npos; ++i) {
        if (text[i] == '(') {
            if (i + 1 < text.size() && text[i + 1] == ')') return kEmptyParenError;
            ++depth;
            opened = true;
        } else if (text[i] == ')') {
            if (--depth < 0) return kMissingOpenParenError;
            if (depth == 0) close = i;
        }
    }
    if (depth > 0) return kMissingCloseParenError;
    if (!opened) return kMalformedError;  // the name is not followed by an argument at all
    out.inverseHypArgument = text.substr(nameAt + 1, close - nameAt);
    // The argument is taken to be in y when a 'y' appears in it, otherwise in x.
    out.inverseHypVariable = out.inverseHypArgument.find('y') != std::string::npos ? "y" : "x";
    return 0;
}

void ExplicitForms(std::string& text, const std::string& scanCopy, PreparedFormula& out) {
    auto explicitIn = [&](char other) {
        return other == 'y' ? EquationKind::ExplicitY : EquationKind::ExplicitX;
    };
    out.equationKind = EquationKind::ImplicitXY;
    const std::string_view head = std::string_view(text).substr(0, 2);
    const std::string_view tail =
        text.size() >= 2 ? std::string_view(text).substr(text.size() - 2) : std::string_view();
    // A leading "y=" makes the formula explicit in y only if y does not occur again from index 2:
    // "y=x^2" becomes "x^2", while "y=x+y" stays implicit and the suffix check is skipped.
    for (char letter : {'y', 'x'}) {
        const char prefix[] = {letter, '=', 0};
        if (head != prefix) continue;
        if (scanCopy.find(letter, 2) == std::string::npos) {
            text.erase(0, 2);
            out.equationKind = explicitIn(letter);
        }
        return;
    }
    // The same holds for a trailing "=y" or "=x": "sin(x)=y" becomes "sin(x)".
    for (char letter : {'y', 'x'}) {
        const char suffix[] = {'=', letter, 0};
        if (tail != suffix) continue;
        if (scanCopy.substr(0, scanCopy.size() - 2).find(letter) == std::string::npos) {
            text.erase(text.size() - 2);
            out.equationKind = explicitIn(letter);
        }
        return;
    }
}

int ParametricForms(std::string& text, const std::string& scanCopy, PreparedFormula& out) {
    const bool hasT = scanCopy.find('t') != std::string::npos;
    const bool hasXOrY = scanCopy.find_first_of("xy") != std::string::npos;
    // A parametric formula needs t and at least one of x and y.
    if (!hasT || !hasXOrY) return kMalformedError;
    out.equationKind = EquationKind::ParametricXY;
    // The comma is found in text but also indexes scanCopy, which is valid because both have the
    // same length.
    const size_t comma = text.find(',');
    std::string firstHalf = text.substr(0, comma);
    std::string secondHalf = text.substr(comma + 1);
    // "x=cos(t),y=sin(t)" and "y=sin(t),x=cos(t)" both give text "cos(t)" and secondPart "sin(t)";
    // the x half always ends up in text.
    if (StartsWith(firstHalf, "x=") && StartsWith(secondHalf, "y=")) {
        firstHalf.erase(0, 2);
        secondHalf.erase(0, 2);
    } else if (StartsWith(firstHalf, "y=") && StartsWith(secondHalf, "x=")) {
        std::swap(firstHalf, secondHalf);
        firstHalf.erase(0, 2);
        secondHalf.erase(0, 2);
    } else {
        out.equationKind = EquationKind::ParametricImplicit;
        // When only one half mentions y, this leaves that half in secondPart.
        if (scanCopy.find('y', comma + 1) == std::string::npos) std::swap(firstHalf, secondHalf);
    }
    text = firstHalf;
    out.secondPart = secondHalf;
    return 0;
}

int PolarForms(std::string& text, const std::string& scanCopy, PreparedFormula& out) {
    // A polar formula needs both r and s, s being the angle that θ was turned into.
    if (scanCopy.find('r') == std::string::npos || scanCopy.find('s') == std::string::npos)
        return kMalformedError;
    out.equationKind = EquationKind::PolarExplicit;
    if (StartsWith(text, "r=")) {
        text.erase(0, 2);
    } else if (StartsWith(text, "r*s=") || StartsWith(text, "s*r=")) {
        // "r*s=1" becomes "(1)/s", which is explicit in r.
        text = "(" + text.substr(4) + ")/s";
    } else {
        out.equationKind = EquationKind::PolarImplicit;
    }
    return 0;
}

// left=right becomes left-(right), whose zero set is the curve.
int ImplicitRewrite(std::string& text) {
    const size_t equals = text.find('=');
    if (equals == std::string::npos) return kNoEqualsError;  // a parametric half without one
    // The brackets keep the sign of a sum on the right: "x=y+1" becomes "x-(y+1)", and "x^2+y^2=1"
    // becomes "x^2+y^2-(1)".
    text = text.substr(0, equals) + "-(" + text.substr(equals + 1) + ")";
    return 0;
}

int Prepare(std::string_view formula, PreparedFormula& out) {
    std::string text(formula);
    ReplaceAll(text, "π", kPiDigits);
    ReplaceAll(text, "θ", "s");
    text = HalfWidthLower(text);
    // Emptiness and the missing "=" are checked before the spaces are removed.
    if (text.empty()) return kEmptyFormulaError;
    if (text.find('=') == std::string::npos) return kNoEqualsError;
    RemoveAll(text, " ");
    RemoveAll(text, "　");

    std::string scanCopy;
    if (int error = ScanWords(text, scanCopy, out)) return error;

    const bool hasX = scanCopy.find('x') != std::string::npos;
    const bool hasY = scanCopy.find('y') != std::string::npos;
    const bool hasT = scanCopy.find('t') != std::string::npos;
    // A comma decides first; without one, a formula with neither x nor y is polar, and t alongside
    // x or y needs a comma.
    if (scanCopy.find(',') != std::string::npos) {
        if (int error = ParametricForms(text, scanCopy, out)) return error;
    } else if (!hasX && !hasY) {
        if (int error = PolarForms(text, scanCopy, out)) return error;
    } else if (hasT) {
        return kNoCommaError;
    } else {
        // Inverse hyperbolic handling comes first because it may rewrite the text into a form
        // ExplicitForms recognises.
        if (out.inverseHypKind != kNoInverseHyp) {
            if (int error = InverseHyperbolic(text, scanCopy, out)) return error;
        }
        ExplicitForms(text, scanCopy, out);
    }

    // Explicit and parametric-xy kinds already lost their "x=" or "y="; implicit kinds are
    // rewritten here, and for ParametricImplicit both halves are, each needing its own "=".
    switch (out.equationKind) {
        case EquationKind::ImplicitXY:
        case EquationKind::PolarImplicit:
            if (int error = ImplicitRewrite(text)) return error;
            break;
        case EquationKind::ParametricImplicit:
            if (int error = ImplicitRewrite(text)) return error;
            if (int error = ImplicitRewrite(out.secondPart)) return error;
            break;
        default:
            break;
    }
    out.formulaText = text;
    return 0;
}

}  // namespace

// The code goes into formulaError; after an error, the fields Prepare had already set are left as
// they were, and formulaText is not assigned.
PreparedFormula PrepareFormula(std::string_view formula) {
    PreparedFormula out;
    out.formulaError = Prepare(formula, out);
    return out;
}

}  // namespace nv::graph
