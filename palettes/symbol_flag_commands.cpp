/*
 * Every command writes its flag byte into both states through SetFlag before any redraw, so the
 * redraw and the later menu checks see the new value whichever state they read.
 */
#include "palettes/symbol_flag_commands.h"

#include "compose/rebuild_at_scale.h"

namespace nv {

namespace {

// Sets a flag byte of states[1] and states[0] alike.
void SetFlag(SymbolRecord& record, uint8_t SymbolState::*flag, uint8_t value) {
    record.states[1].*flag = value;
    record.states[0].*flag = value;
}

uint8_t Toggled(const SymbolRecord& record, uint8_t SymbolState::*flag) {
    // Only 1 counts as on, so any other byte, 2 for instance, toggles to 1 rather than to 0.
    return record.states[1].*flag == 1 ? 0 : 1;
}

}  // namespace

void SetStretchMode(SymbolRegistry& registry, int index, uint8_t mode) {
    SetFlag(registry.Record(index), &SymbolState::stretchMode, mode);
}

void SetProgramLineWidth(SymbolRegistry& registry, int index) {
    SetFlag(registry.Record(index), &SymbolState::lineWidth, 0);
    RedrawSymbol(registry, index);
}

void SetGivenLineWidth(SymbolRegistry& registry, int index, int width) {
    // Stored as one byte; the menu checks 値を指定 for any nonzero value, while 0 would read as the
    // program's choice.
    SetFlag(registry.Record(index), &SymbolState::lineWidth, uint8_t(width));
    RedrawSymbol(registry, index);
}

void ToggleAntialias(SymbolRegistry& registry, int index) {
    SymbolRecord& record = registry.Record(index);
    SetFlag(record, &SymbolState::antialias, Toggled(record, &SymbolState::antialias));
    RedrawSymbol(registry, index);
}

void ToggleWindowSizeOnly(SymbolRegistry& registry, int index) {
    SymbolRecord& record = registry.Record(index);
    SetFlag(record, &SymbolState::windowSizeOnly, Toggled(record, &SymbolState::windowSizeOnly));
}

void ToggleBold(SymbolRegistry& registry, int index) {
    SymbolRecord& record = registry.Record(index);
    SetFlag(record, &SymbolState::boldFlag, Toggled(record, &SymbolState::boldFlag));
    // Rendering a composite's text through the simple-symbol path would put its first text in
    // place of the whole picture.
    if (record.kind == kKindText && record.elementCount == 1)
        RerenderTextSymbol(registry, index);
    else
        RedrawSymbol(registry, index);
    // hasImage of -1 marks a rotated symbol, the same test the popup menu uses; only then is the
    // kept picture dropped, after the redraw.
    if (registry.Record(index).hasImage == -1) DropKeptPicture(registry.Record(index));
}

}  // namespace nv
