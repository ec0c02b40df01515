#pragma once
// The popup commands that switch one of a symbol's drawing flags and draw it again where the
// flag changes the picture. The flags live in the base state; the current state takes the same
// value, so the record reads alike whichever state is asked.
#include "symbols/symbol_registry.h"

namespace nv {

// 縦横比で伸縮 (0) / 任意のサイズで伸縮 (1): how border drags stretch the symbol.
void SetStretchMode(SymbolRegistry& registry, int index, uint8_t mode);
// プログラムで設定: the program chooses the line width again; the symbol is drawn again.
void SetProgramLineWidth(SymbolRegistry& registry, int index);
// 値を指定 confirmed: the line width the user typed (1..5); the symbol is drawn again.
void SetGivenLineWidth(SymbolRegistry& registry, int index, int width);
// アンチエイリアシング: switched; the symbol is drawn again.
void ToggleAntialias(SymbolRegistry& registry, int index);
// ウィンドウのサイズだけ変更: switched.
void ToggleWindowSizeOnly(SymbolRegistry& registry, int index);
// 太字: switched. A simple text symbol is rendered again from its text; any other symbol is
// drawn again element by element, so a composite keeps every element. A kept pre-rotation
// picture goes with it: the rotation can no longer be reverted.
void ToggleBold(SymbolRegistry& registry, int index);

}  // namespace nv
