#pragma once
// For benchmarks of symbol commands: a main window on the offscreen platform with its registry
// and the host the gestures take, and rows of text symbols to work on.
#include <string>
#include <vector>

#include "compose/compose_host.h"
#include "imageio/restore_stored_symbol.h"
#include "platform/window_system.h"
#include "symbols/symbol_registry.h"

namespace nv::bench {

struct SymbolDesk {
    SymbolDesk() : ws(Mode::Scripted), registry(SymbolHost{.ws = &ws}) {
        registry.host.mainWindow = ws.CreateTopLevel("main", {0, 0, 1024, 720}, 0xFBFDFE);
        ws.Show(registry.host.mainWindow);
        host.ws = &ws;
        host.symbols = &registry;
        host.mainWindow = registry.host.mainWindow;
        host.inputStalled = [] { return true; };
        host.restoreSymbol = [this](SymbolRecord stored) {
            return RestoreStoredSymbol(registry, std::move(stored));
        };
    }
    SymbolDesk(const SymbolDesk&) = delete;
    SymbolDesk& operator=(const SymbolDesk&) = delete;

    // Text symbols "a", "b", ... of `size` laid out in a row, overlapping a little.
    std::vector<int> Texts(int count, int size = 22) {
        std::vector<int> made;
        for (int i = 0; i < count; ++i) {
            TextRenderInputs inputs;
            inputs.text = std::string(1, char('a' + i % 26));
            inputs.fontSize = size;
            const int index = *NewTextSymbol(registry, inputs);
            ws.Move(registry.Slot(index).window, 230 + size * 2 / 3 * i, 100 + 3 * (i % 5));
            StoreWindowPlacement(registry, index);
            made.push_back(index);
        }
        return made;
    }
    // Deletes `made` and hands its index out again: a long run must not use every index up.
    void Forget(int made) {
        DeleteSymbolWindow(registry, made);
        registry.nextSymbolIndex = made;
    }

    WindowSystem ws;
    SymbolRegistry registry;
    ComposeHost host;
};

}  // namespace nv::bench
