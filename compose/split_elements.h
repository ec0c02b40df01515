#pragma once
// Enclosing part of one composite symbol copies the enclosed elements out into a new symbol;
// the composite stays as it is.
#include <optional>

#include "compose/compose_host.h"
#include "compose/edge_rect.h"

namespace nv {

// The StoredSymbol of the elements of `composite` (its placement stored) whose rectangles at
// scale 1 touch `drag` (main-window pixels, normalised), in data order: their positions made
// relative to their common box, the base state with margins 0 and the box's size, `kind` the OR
// of their kinds. The piece is a symbol of its own: no file (`fileNameIndex` 0) and no kept
// pre-rotation picture. nullopt when no element is touched or the element data cannot be walked.
std::optional<SymbolRecord> SplitPiece(const SymbolRecord& composite, EdgeRect drag);

// Makes the piece's symbol window through the host, with its own generated name and kind name.
// Answers its index, nullopt when nothing was made.
std::optional<int> SplitEnclosedElements(const ComposeHost& host, int composite, EdgeRect drag);

}  // namespace nv
