// Per-sample evaluation time of help-page formulas: our compiled replay, the literal byte walk
// it must match, and muparser on the same expressions, side by side.
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <array>

#include "graph/formula.h"

namespace {

struct Formula {
    const char* ours;
    const char* muparser;  // same expression in muparser's syntax
};

// The bare expressions PrepareFormula makes of the help pages' equations.
constexpr std::array<Formula, 8> kFormulas = {{
    {"sin(x)", "sin(x)"},
    {"sinh(x)", "sinh(x)"},
    {"9*cos(t)^3", "9*cos(t)^3"},
    {"2*(t-sin(t))", "2*(t-sin(t))"},
    {"7*cos(2*s)", "7*cos(2*s)"},
    {"(x-1)^2+(y-2)^2-(8^2)", "(x-1)^2+(y-2)^2-(8^2)"},
    {"x^2/16+y^2/9-(1)", "x^2/16+y^2/9-(1)"},
    {"25*cos(2*s)", "25*cos(2*s)"},
}};

// Samples sweep the variables over a plot-like range so no two calls see the same input.
constexpr int kSweep = 1024;
float SampleAt(int i) { return -10.0f + 20.0f * static_cast<float>(i % kSweep) / kSweep; }

// Runs `evaluate(expression, vars)` once per sample over the sweep.
template <class Evaluate>
void OursPerSample(benchmark::State& state, Evaluate evaluate) {
    const auto expression = nv::graph::Expression::Tokenize(kFormulas[state.range(0)].ours);
    nv::graph::Variables vars;
    int i = 0;
    for (auto _ : state) {
        const float v = SampleAt(i++);
        vars.x = vars.t = vars.s = v;
        vars.y = -v;
        benchmark::DoNotOptimize(evaluate(expression, vars));
    }
    state.SetLabel(kFormulas[state.range(0)].ours);
}

void OursCompiled(benchmark::State& state) {
    OursPerSample(state, [](const auto& e, const auto& vars) { return e.Evaluate(vars); });
}

void OursStepByStep(benchmark::State& state) {
    OursPerSample(state,
                  [](const auto& e, const auto& vars) { return e.EvaluateStepByStep(vars); });
}

void Muparser(benchmark::State& state) {
    double x = 0, y = 0, t = 0, s = 0;
    mu::Parser parser;
    parser.DefineVar("x", &x);
    parser.DefineVar("y", &y);
    parser.DefineVar("t", &t);
    parser.DefineVar("s", &s);
    parser.SetExpr(kFormulas[state.range(0)].muparser);
    parser.Eval();  // parses once; later calls run its bytecode
    int i = 0;
    for (auto _ : state) {
        const double v = SampleAt(i++);
        x = t = s = v;
        y = -v;
        benchmark::DoNotOptimize(parser.Eval());
    }
    state.SetLabel(kFormulas[state.range(0)].muparser);
}

}  // namespace

BENCHMARK(OursCompiled)->DenseRange(0, kFormulas.size() - 1);
BENCHMARK(Muparser)->DenseRange(0, kFormulas.size() - 1);
BENCHMARK(OursStepByStep)->DenseRange(0, kFormulas.size() - 1);

BENCHMARK_MAIN();
