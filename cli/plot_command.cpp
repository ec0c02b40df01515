#include "cli/plot_command.h"

#include <array>

#include "cli/batch_desk.h"
#include "graph/formula.h"
#include "graph/graph_element.h"
#include "graph/plot_graph.h"
#include "symbols/graph_symbol.h"

namespace nv {

namespace {

constexpr std::string_view kHelp =
    "使い方: notavista plot FORMULA -o FILE [オプション]\n"
    "  グラフ情報ウィンドウの「実　行」と同じグラフ記号を作り、FILE に保存します\n"
    "  （記号ファイル .sym も一緒に）。FILE の拡張子で形式が決まります:\n"
    "  .bmp .dib .jpg .jpeg .png .gif\n"
    "オプション（範囲は MIN,MAX、既定は -10,10、θ は -360,360 度）:\n"
    "  -o FILE          保存先\n"
    "  --x MIN,MAX      x の範囲\n"
    "  --y MIN,MAX      y の範囲\n"
    "  --t MIN,MAX      t の範囲\n"
    "  --theta MIN,MAX  θ の範囲（度）\n"
    "  --r MIN,MAX      r の範囲\n"
    "  --no-axes        軸を描かない（目盛りも描きません）\n"
    "  --no-ticks       軸に目盛りを付けない\n"
    "例: notavista plot \"y=sin(x)\" --x -7,7 --y -2,2 -o sin.png\n";

// Only -o and the five ranges take a value; --no-axes and --no-ticks are bare flags.
constexpr std::array<OptionSpec, 8> kOptions = {{
    {"-o", true},
    {"--x", true},
    {"--y", true},
    {"--t", true},
    {"--theta", true},
    {"--r", true},
    {"--no-axes", false},
    {"--no-ticks", false},
}};

// A new graph's colours, as the graph symbol starts with them.
constexpr Colour kGraphFore = 0x000000;
// The same two colours go both to PlotGraph and to NewGraphSymbol, so the picture and the symbol
// record agree.
constexpr Colour kGraphBack = 0xFFFFFF;

// The batch has no screen to limit a tall graph to; it keeps the canvas to that of a
// full-HD screen.
constexpr int kScreenHeight = 1080;

// Reads the range options into `bounds`; the refused option and value, or empty.
std::string ReadBounds(const ParsedArgs& args, graph::GraphBounds& bounds) {
    // Each option points at its pair of fields in `bounds`. An option not given leaves the
    // GraphElement's default in place.
    const std::array<std::pair<std::string_view, std::pair<float*, float*>>, 5> ranges = {{
        {"--x", {&bounds.xMin, &bounds.xMax}},
        {"--y", {&bounds.yMin, &bounds.yMax}},
        {"--t", {&bounds.tMin, &bounds.tMax}},
        {"--theta", {&bounds.thetaMin, &bounds.thetaMax}},
        {"--r", {&bounds.rMin, &bounds.rMax}},
    }};
    for (const auto& [name, fields] : ranges) {
        const std::string* text = args.Value(name);
        if (!text) continue;
        // For example, "--x -7,7" sets xMin to -7 and xMax to 7. A value that does not parse as
        // MIN,MAX stops at the first bad option and leaves later ones unread.
        const std::optional<std::pair<float, float>> range = ParseRange(*text);
        if (!range) return std::string(name) + " の値は MIN,MAX で指定して下さい: " + *text;
        *fields.first = range->first;
        *fields.second = range->second;
    }
    return {};
}

}  // namespace

int RunPlotCommand(const BatchIo& io, std::span<const std::string> argList) {
    const ParsedArgs args = ParseArgs(argList, kOptions);
    if (std::optional<int> done = CheckArgs(io, args, kHelp, 1, 1)) return *done;
    if (std::string problem = OutputProblem(args); !problem.empty()) return io.Usage(problem);
    graph::GraphElement element;
    if (std::string problem = ReadBounds(args, element.bounds); !problem.empty())
        return io.Usage(problem);
    // As the window's check boxes are coupled: no axes, no ticks either.
    element.options.axes = !args.Has("--no-axes");
    // Ticks need axes, so --no-axes also turns off ticks even when --no-ticks is absent.
    element.options.ticks = element.options.axes && !args.Has("--no-ticks");

    // The order of 実　行: the bounds, then the formula, then the plot.
    const std::string& formula = args.positional[0];
    // Bounds are checked before the formula, so a command with both bad bounds and a bad formula
    // reports the bounds error.
    if (!graph::BoundsAreOrdered(element.bounds)) return io.FormulaFailure(graph::kBoundsError);
    const graph::PreparedFormula prepared = graph::PrepareFormula(formula);
    // PrepareFormula's result is what PlotGraph evaluates. AppendFormula only stores the text in
    // the element that is encoded into the symbol.
    if (prepared.formulaError != 0) return io.FormulaFailure(prepared.formulaError);
    if (int error = graph::AppendFormula(element, formula); error != 0)
        return io.FormulaFailure(error);
    graph::PlotResult plot = graph::PlotGraph(prepared, element.bounds, element.options, kGraphFore,
                                              kGraphBack, kScreenHeight);
    // Errors found only while evaluating, such as at particular points, come back from the plot
    // with the character to blame.
    if (plot.formulaError != 0) return io.FormulaFailure(plot.formulaError, plot.offendingChar);
    // A plot with no error can still give no picture; this is a work failure, not a formula error.
    if (plot.picture.Empty()) return io.Failure("グラフを描けませんでした。");

    BatchDesk desk;
    // The encoded element is kept with the symbol, so the formula and options travel with the
    // picture.
    const std::optional<int> index =
        NewGraphSymbol(desk.registry, std::move(plot.picture), graph::EncodeGraphElement(element),
                       kGraphFore, kGraphBack);
    if (std::optional<int> failed =
            MakerFailure(io, desk, index, "グラフの記号を作れませんでした。"))
        return *failed;
    SymbolSlot& slot = desk.registry.Slot(*index);
    return SaveForBatch(io, slot.record, slot.bitmap, *args.Value("-o"));
}

}  // namespace nv
