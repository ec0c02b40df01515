// libFuzzer target: typed equations through PrepareFormula, the tokenizer and both evaluation
// paths. Any crash, sanitizer report or disagreement between the paths is a finding.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "graph/formula.h"

namespace {

using nv::graph::Evaluation;
using nv::graph::Expression;
using nv::graph::Variables;

void Check(bool condition) {
    if (!condition) std::abort();
}

void EvaluateAndCompare(std::string_view text, const Variables& vars) {
    Expression expression = Expression::Tokenize(text);
    if (expression.TokenizeError() != 0) {
        Check(
            !nv::graph::FormulaErrorMessage(expression.TokenizeError(), expression.OffendingChar())
                 .empty());
        return;
    }
    for (bool negativeBranch : {false, true}) {
        Evaluation fast = expression.Evaluate(vars, negativeBranch);
        Evaluation literal = expression.EvaluateStepByStep(vars, negativeBranch);
        Check(fast.formulaError == literal.formulaError);
        Check(std::memcmp(&fast.value, &literal.value, sizeof(float)) == 0);
        Check(fast.nearSingular == literal.nearSingular && fast.twoBranch == literal.twoBranch);
        Check(fast.formulaError != 0 || fast.value == fast.value);  // a value is never NaN
        Check(fast.formulaError == 0 || fast.value == 32767.0f);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The first 20 bytes, when there are that many, give the five variables.
    Variables vars;
    if (size >= 20) {
        std::memcpy(&vars.x, data, 4);
        std::memcpy(&vars.y, data + 4, 4);
        std::memcpy(&vars.t, data + 8, 4);
        std::memcpy(&vars.r, data + 12, 4);
        std::memcpy(&vars.s, data + 16, 4);
        vars.rndSeed = static_cast<uint32_t>(size);
        data += 20;
        size -= 20;
    }
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    nv::graph::PreparedFormula prepared = nv::graph::PrepareFormula(text);
    if (prepared.formulaError == 0) {
        EvaluateAndCompare(prepared.formulaText, vars);
        if (!prepared.secondPart.empty()) EvaluateAndCompare(prepared.secondPart, vars);
        if (prepared.inverseHypKind != 0) EvaluateAndCompare(prepared.inverseHypArgument, vars);
    } else {
        Check(!nv::graph::FormulaErrorMessage(prepared.formulaError).empty());
    }
    EvaluateAndCompare(text, vars);  // the bare evaluator on raw bytes as well
    return 0;
}
