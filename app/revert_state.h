#pragma once
// 最初の状態に戻す: the symbol's first element data comes back over its base and the symbol is
// drawn again from it.
#include "app/app.h"

namespace nv {

// Copies the element data of states[0] (as the symbol was made) over its base state and draws
// it again: a simple text symbol rendered from its first text and font, any other symbol
// rebuilt at the size its first elements fill. A kept pre-rotation picture is released with its
// angle (the first state is older than any rotation) and a rotation page open for the symbol is
// cleared; the graph window showing the symbol shows it again.
void RevertToFirstState(App& app, int symbol);

}  // namespace nv
