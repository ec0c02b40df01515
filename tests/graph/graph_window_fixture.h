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
#include "tests/support/script_steps.h"

namespace nv::graph::testing_graph {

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
        Run({test::Type(graph.form.formula, formula), test::Press(graph.form.execute)});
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

}  // namespace nv::graph::testing_graph
