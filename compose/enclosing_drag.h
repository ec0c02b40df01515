#pragma once
// The right-button drag that encloses symbol windows: a dash-dot frame follows the pointer, and
// on release every symbol window the frame touches becomes part of one new composite.
#include <vector>

#include "compose/compose_host.h"
#include "compose/edge_rect.h"

namespace nv {

// A press whose pointer never gets this many pixels away from where it went down (along either
// axis) is a click, not a drag.
inline constexpr int kDragThreshold = 3;

// Runs while the right button is held, from the main window's work area or a symbol window.
// A click hands over to the popup menu; Esc leaves everything as it was.
void TrackEnclosingDrag(const ComposeHost& host, ComposeState& state);

// What a finished drag over `drag` (main-window pixels, either corner first) does: two or more
// symbols touched are composed; one composite alone has the enclosed elements copied out.
void EncloseSymbols(const ComposeHost& host, const ComposeState& state, EdgeRect drag);

// The live symbols whose windows share at least one pixel with `drag`, in index order; their
// placements are stored on the way.
std::vector<int> CollectHits(SymbolRegistry& registry, EdgeRect drag);

// The order the hits are drawn in, bottom first: those never touched in index order, then the
// touched ones from the least to the most recently touched.
std::vector<int> OrderHits(const std::vector<int>& hits, const std::vector<int>& recentSymbols);

}  // namespace nv
