#pragma once
// The question before a cell leaves the user's library, on a panel of its own above the
// library window.
#include "app/app.h"

namespace nv {

// Shows the question with `cell` (the cell's 54 x 54 square) and waits for the answer: はい(Y)
// by a press in its box or the key Y, いいえ(N) by its box, N or Esc. A press elsewhere on the
// panel moves the panel, on the library window the window. The answer counts once the left
// button is up. The main window closing meanwhile answers いいえ.
bool ConfirmDeletion(App& app, int library, const Bitmap& cell);

}  // namespace nv
