#pragma once
// Turning a symbol window by any angle, and giving it back its look from before the first turn.
// The first turn keeps the picture as shown (the snapshot) and the base state as it was; every
// turn after that turns the snapshot by the accumulated angle.
#include "platform/geometry.h"
#include "symbols/symbol_registry.h"

namespace nv {

// Turns symbol `index` clockwise by `degrees` more. False, nothing changed, when `degrees` is 0
// or not finite, or when the symbol shows no picture.
bool RotateSymbol(SymbolRegistry& registry, int index, double degrees);

// Shows the snapshot turned by the stored angle, cropped to its ink, in a window that keeps its
// top-left and the minimum size. False, nothing changed, without a snapshot.
bool DrawTurnedSnapshot(SymbolRegistry& registry, int index);

// After a turned symbol was rebuilt upright at a new size: that picture becomes the snapshot and
// is shown turned again, so a stretch keeps the turn.
void TurnRebuiltSymbol(SymbolRegistry& registry, int index);

// The upright size a turned symbol is rebuilt at so that, turned again, it fills about `frame`:
// the factors of the frame over the shown bitmap act on the base size, across when the turn is
// nearer a quarter than a half.
Size UprightStretch(const SymbolRecord& record, Size shown, Size frame);

// 回転前の状態に戻す: the base state and its element data as they were before the first turn,
// the snapshot let go, the angle 0, and the symbol drawn again from that base. Nothing for a
// symbol that was never turned.
void RevertRotation(SymbolRegistry& registry, int index);

}  // namespace nv
