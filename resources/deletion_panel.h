#pragma once
// The panel that asks before a symbol leaves the user's library: the question, a place for the
// cell's picture, and the two answer boxes a press or the keys Y and N choose.
#include "platform/bitmap.h"

namespace nv {

inline constexpr int kDeletionPanelWidth = 395;
inline constexpr int kDeletionPanelHeight = 139;
// Both edges inside: はい(Y) fills x 180..265, いいえ(N) 277..362, both y 104..122.
inline constexpr Rect kDeletionYesBox = {180, 104, 86, 19};
inline constexpr Rect kDeletionNoBox = {277, 104, 86, 19};
// Where the cell's picture goes.
inline constexpr Rect kDeletionCellPlace = {72, 46, 54, 54};

Bitmap PaintDeletionPanel();

}  // namespace nv
