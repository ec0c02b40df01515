#pragma once
// A graph information window over a scripted window system, with the main loop's part played
// by Run: every code a control raises goes to RunGraphEvent, as the loop passes them on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graph/graph_element.h"
#include "graph/graph_window.h"
#include "platform/window_system.h"
#include "symbols/graph_symbol.h"
#include "symbols/symbol_registry.h"

namespace nv::graph::testing_graph {

inline ScriptStep On(ScriptStep::Kind kind, WindowId window, std::string text = {}) {
    ScriptStep step;
    step.kind = kind;
    step.window = window;
    step.text = std::move(text);
    return step;
}
inline ScriptStep Type(WindowId window, std::string text) {
    return On(ScriptStep::Kind::SetText, window, std::move(text));
}
inline ScriptStep Press(WindowId window) { return On(ScriptStep::Kind::Press, window); }
inline ScriptStep MoveTo(Point screen) {
    ScriptStep step;
    step.kind = ScriptStep::Kind::MoveTo;
    step.point = screen;
    return step;
}
inline ScriptStep LeftDown() { return On(ScriptStep::Kind::LeftDown, kNoWindow); }

class GraphWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        main = ws.CreateTopLevel("main", {0, 0, 1000, 760}, 0xFBFDFE);
        ws.Show(main);
        registry.host.mainWindow = main;
        registry.host.dateYYMMDD = "261212";
        registry.host.onCountChanged = [this](int count) {
            ws.SetTitle(main, "記号ウィンドウ数＝" + std::to_string(count));
        };
        registry.host.onSymbolDeleted = [this](int index) { GraphSymbolDeleted(graph, ws, index); };
        ws.SetEventSink([this](int code) { raised.push_back(code); });
    }

    void Open(int symbol = 0) { OpenGraphWindow(graph, registry, symbol); }

    // Applies the steps one pump at a time and hands each raised code to the window.
    void Run(const std::vector<ScriptStep>& steps) {
        ws.QueueScript(steps);
        while (!ws.ScriptDone()) {
            raised.clear();
            ws.PumpEvents(0);
            for (int code : raised) RunGraphEvent(graph, registry, code);
        }
    }

    // Types the formula and presses 実　行.
    void Plot(const std::string& formula) {
        Run({Type(graph.form.formula, formula), Press(graph.form.execute)});
    }

    const GraphForm& Form() const { return graph.form; }

    std::optional<GraphElement> ElementOf(int index) {
        const StateData& data = registry.Record(index).states[0].data;
        const std::optional<size_t> offset = FindGraphElement(data);
        if (!offset) return std::nullopt;
        return DecodeGraphElement(std::span(data).subspan(*offset));
    }

    WindowSystem ws{Mode::Scripted};
    WindowId main = kNoWindow;
    SymbolRegistry registry{SymbolHost{.ws = &ws}};
    GraphState graph;
    std::vector<int> raised;
};

// Pixels of `picture` in `colour`.
inline int CountPixels(const Bitmap& picture, Colour colour) {
    int count = 0;
    for (int y = 0; y < picture.Height(); ++y)
        for (Colour c : picture.Scanline(y)) count += c == colour;
    return count;
}

}  // namespace nv::graph::testing_graph
