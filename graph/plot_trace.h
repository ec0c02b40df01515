#pragma once
// Tracing the zero set of an expression in two variables (u, v) column by column and row by
// row, joining the roots of neighbouring columns into lines. The implicit xy plot and the
// implicit polar plot both use it, with different variables and mappings.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "graph/formula.h"
#include "graph/plot_canvas.h"
#include "platform/geometry.h"

namespace nv::graph {

// What ends a plot early: a fatal formula code, and the character a tokenizer refused.
struct SamplingError {
    int code = 0;
    std::string offendingChar;
};

// Tokenizes an expression to be sampled; on failure `error` gets the code and the character.
std::optional<Expression> TokenizeForPlot(std::string_view bareExpression, SamplingError& error);

class ZeroSet {
  public:
    virtual ~ZeroSet() = default;
    virtual Evaluation At(float u, float v) const = 0;
    // The world point of (u, v); false when it should not be drawn.
    virtual bool ToWorld(float u, float v, float& x, float& y) const = 0;
};

struct TraceGrid {
    float uMin, uMax, uStep;
    float vMin, vMax, vStep;
};

// A root of one column (or row): where it lies along the searched variable (a column's roots
// come in that order), which way the value crosses it there (+1 rising, -1 falling, 0 not
// known), and its pixel when it is drawn.
struct ColumnRoot {
    float position;
    int8_t side = 0;
    bool drawn = true;
    Point pixel{};
};

// Joins each column's roots to those of the previous column, one to one, the pairs closest in
// pixels first; but only pairs the curve can join between neighbouring columns: both roots are
// crossed the same way, and no other root of either column lies between them. So where a branch
// ends in one column while another begins in the next, neither is joined to the other. Roots
// not drawn (outside the canvas) only stand in the way. A root left without a partner is drawn
// as a dot; an empty column breaks every line.
class RootJoiner {
  public:
    explicit RootJoiner(PlotCanvas& canvas) : canvas_(canvas) {}
    void NextColumn(const std::vector<ColumnRoot>& roots);

  private:
    PlotCanvas& canvas_;
    std::vector<ColumnRoot> previous_;
};

// First u runs over the grid and the roots in v are found and joined, then v runs and the
// roots in u. Returns 0 or the fatal code; `rootsFound` counts the roots drawn.
int TraceColumnsAndRows(const ZeroSet& set, const TraceGrid& grid, PlotCanvas& canvas,
                        int& rootsFound);

}  // namespace nv::graph
