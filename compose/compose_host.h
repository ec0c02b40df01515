#pragma once
// What moving, stretching and composing symbol windows need from the program around them, and
// the little state the gestures keep between them.
//
// For the app:
//   - The pointer over a symbol window: TrackSymbolCursor(host, state, index).
//   - The right button down over the main window itself: TrackEnclosingDrag(host, state, 0).
//   - The host is built from the program's parts for each call; it owns nothing.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "compose/edge_rect.h"
#include "platform/window_system.h"
#include "symbols/symbol_registry.h"

namespace nv {

struct ComposeHost {
    WindowSystem* ws = nullptr;
    SymbolRegistry* symbols = nullptr;
    WindowId mainWindow = kNoWindow;
    std::vector<WindowId> inputBoxes;  // Enter in one of them is the main loop's business
    int statusBarHeight = 0;           // the status bar is not part of the work area
    // Sets one part of the status bar.
    std::function<void(int part, const std::string& text)> setStatusPart;
    // True when no further input can arrive; polling loops stop then.
    std::function<bool()> inputStalled;
    // True when a control event has stored its code: the main loop must run it.
    std::function<bool()> eventArrived;
    // A right click (no enclosing drag) over symbol `symbol`, or over the main window (0):
    // the symbol's popup menu.
    std::function<void(int symbol)> openPopupMenu;
    // Makes a symbol window from a StoredSymbol held in memory (the elements copied out of a
    // composite); answers its index, nullopt when nothing was made.
    std::function<std::optional<int>(SymbolRecord stored)> restoreSymbol;

    WindowSystem& Ws() const { return *ws; }
    SymbolRegistry& Symbols() const { return *symbols; }
};

struct ComposeState {
    // The symbols the user has pressed to move, most recent first; the later ones are drawn on
    // top when symbols are composed.
    std::vector<int> recentSymbols;
};

// Screen position of the main window's outer top-left corner. Symbol placements
// (`windowLeft`, `windowTop`) and the rectangles the drags track are counted from it.
Point MainOrigin(const ComposeHost& host);
// Shows `r` (main-window pixels) as the main window's tracking frame.
void ShowMainFrame(const ComposeHost& host, EdgeRect r, FrameLine line, Colour colour);

// The five status-bar parts of symbol `index`.
void ShowSymbolStatus(const ComposeHost& host, int index);

// Waits until neither mouse button is held (or no input can come any more).
void WaitForButtonsUp(const ComposeHost& host);

}  // namespace nv
