/*
 * Turns a symbol's picture by an accumulated angle, and undoes the turn. The first turn copies the
 * shown bitmap into the record's snapshot and the base state (states[1]) into states[2], then
 * marks the record by setting hasImage to -1. Every later draw turns that snapshot, not the
 * current bitmap, so each turn starts from the same upright picture. After a stretch rebuilds the
 * symbol upright, TurnRebuiltSymbol takes the new bitmap as the snapshot and draws it turned
 * again. RevertRotation moves states[2] back into the base and redraws the symbol from it.
 */
#include "compose/rotate_symbol.h"

#include <cmath>

#include "compose/rebuild_at_scale.h"
#include "compose/turn_picture.h"
#include "platform/busy_pointer.h"
#include "symbols/record_building.h"

namespace nv {

namespace {

// hasImage doubles as the turned marker; KeepPictureBeforeTurning is what sets it to -1.
bool Turned(const SymbolRecord& record) { return record.hasImage == -1; }

// The first turn keeps what the window shows and the base state it was built from.
void KeepPictureBeforeTurning(SymbolSlot& slot) {
    SymbolRecord& record = slot.record;
    record.snapshot = slot.bitmap;
    record.snapshotWidth = slot.bitmap.Width();
    record.snapshotHeight = slot.bitmap.Height();
    // states[2] keeps the base state as it was before the first turn, for RevertRotation to copy
    // back.
    record.states[2] = record.states[1];
    record.hasImage = -1;
}

}  // namespace

bool RotateSymbol(SymbolRegistry& registry, int index, double degrees) {
    SymbolSlot& slot = registry.Slot(index);
    SymbolRecord& record = slot.record;
    // Checked before any state changes, so a rejected turn leaves rotationAngle and the snapshot
    // untouched.
    if (degrees == 0 || slot.bitmap.Empty()) return false;
    // nullopt for a non-finite `degrees`; otherwise the sum wraps, e.g. stored 300 plus 90 gives
    // 390 % 360 = 30.
    const std::optional<int16_t> angle = AccumulatedAngle(record.rotationAngle, degrees);
    if (!angle) return false;
    // Only the first turn takes the snapshot. Later turns must start from the upright original;
    // otherwise they would turn a picture that is already turned and cropped.
    if (!Turned(record)) KeepPictureBeforeTurning(slot);
    record.rotationAngle = *angle;
    return DrawTurnedSnapshot(registry, index);
}

bool DrawTurnedSnapshot(SymbolRegistry& registry, int index) {
    SymbolSlot& slot = registry.Slot(index);
    SymbolRecord& record = slot.record;
    if (!Turned(record) || record.snapshot.Empty()) return false;
    const BusyPointer busy(*registry.host.ws);
    // The base back colour without its top byte fills the uncovered corners, and TurnPicture
    // treats that colour as empty.
    const Colour back = record.states[1].backColor & 0x00FFFFFF;
    // TurningAngle maps a negative stored angle into 0..359, e.g. -90 becomes 270.
    Bitmap turned = TurnPicture(record.snapshot, TurningAngle(record.rotationAngle), back);

    SymbolState& current = record.states[0];
    current.bitmapWidth = int16_t(turned.Width());
    current.bitmapHeight = int16_t(turned.Height());
    // The turned picture is already cropped to its ink, so the window starts with no margins
    // around it.
    current.marginLeft = current.marginTop = current.marginRight = current.marginBottom = 0;
    EnforceMinimumWindow(current);
    // The frame of a stretch and the content of an enclosing read the base state's margins
    // around the shown bitmap of a turned symbol.
    SymbolState& base = record.states[1];
    base.marginLeft = current.marginLeft;
    base.marginTop = current.marginTop;
    base.marginRight = current.marginRight;
    base.marginBottom = current.marginBottom;
    // The bitmap is replaced before painting so that PaintSymbolWindow draws the turned picture.
    slot.bitmap = std::move(turned);
    PaintSymbolWindow(registry, index);
    StoreWindowPlacement(registry, index);
    return true;
}

void TurnRebuiltSymbol(SymbolRegistry& registry, int index) {
    SymbolSlot& slot = registry.Slot(index);
    if (!Turned(slot.record)) return;
    // The rebuild drew the symbol upright at its new size, so that bitmap becomes the snapshot;
    // rotationAngle is kept.
    slot.record.snapshot = slot.bitmap;
    slot.record.snapshotWidth = slot.bitmap.Width();
    slot.record.snapshotHeight = slot.bitmap.Height();
    DrawTurnedSnapshot(registry, index);
}

// Example: base 50x100 turned 90 shows 100x50; a frame of 200x50 gives fx 2 and fy 1, which are
// swapped to fx 1 and fy 2, so the upright size is 50x200.
Size UprightStretch(const SymbolRecord& record, Size shown, Size frame) {
    const SymbolState& base = record.states[1];
    // max(…, 1) keeps an empty shown side from dividing by zero.
    double fx = double(frame.width) / std::max(shown.width, 1);
    double fy = double(frame.height) / std::max(shown.height, 1);
    // A half turn does not exchange the axes, so only the angle modulo 180 decides the swap.
    const int angle = TurningAngle(record.rotationAngle) % 180;
    if (angle > 45 && angle < 135) std::swap(fx, fy);
    return {std::max(1, int(std::lround(base.bitmapWidth * fx))),
            std::max(1, int(std::lround(base.bitmapHeight * fy)))};
}

void RevertRotation(SymbolRegistry& registry, int index) {
    SymbolRecord& record = registry.Record(index);
    if (!Turned(record)) return;
    // The element data is moved across on its own before the rest of states[2] is copied into
    // states[1].
    record.states[1].data = std::move(record.states[2].data);
    CopyStateKeepingHeap(record, 2, 1);
    DropKeptPicture(record);
    RedrawSymbol(registry, index);
}

}  // namespace nv
