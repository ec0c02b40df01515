/*
 * Handles the pointer over the user's and the extended library windows. TrackLibraryMouse
 * hit-tests the cursor against the scrolled sheet. Outside it, a left press drags the window, and
 * over a gap a scroll begins. Over a cell, feedback is shown, then a pumping loop waits until a
 * press, a wheel turn or a move off the cell ends it, and each such exit clears the feedback.
 * Clearing hides the shared float window and redraws the view. The scroll offset lives in the
 * library's LibraryWindowState.
 */
#include "app/library_pointer.h"

#include <algorithm>

#include "app/confirm_deletion.h"
#include "app/library_commands.h"
#include "app/library_window.h"
#include "app/polling.h"
#include "app/window_drag.h"
#include "library/library_cell.h"
#include "library/library_recall.h"
#include "library/library_sheet.h"
#include "library/sheet_view.h"

namespace nv {

namespace {

// The wait given to each pump while tracking.
constexpr int kTrackWaitMs = 10;
// A wheel notch moves the sheet half a row, so two bring the next row to where this one was.
constexpr int kWheelNotchPixels = kCellPitch / 2;
// The extended library paints its cells grey whatever the symbol's own ground was.
constexpr Colour kExtendedCellBack = 0xC0C0C0;

// The library number indexes both app.libraries and app.toolWindows.
LibraryWindowState& StateOf(App& app, int library) { return app.libraries[size_t(library)]; }

SheetHit HitNow(App& app, int library) {
    const WindowId window = app.toolWindows[size_t(library)];
    const LibraryWindowState& state = StateOf(app, library);
    return HitTestSheetView(app.ws->ToClient(window, app.ws->CursorPos()), state.libraryScroll,
                            state.libraryCount);
}

// What the cell's ink is told from: the ground the cell was painted on.
std::optional<Colour> CellGround(const LibraryWindowState& state, int library, int n) {
    // For the user library the ground is the back colour of the record's states[1]; an unreadable
    // record gives nullopt.
    if (library == kExtendedLibrary) return kExtendedCellBack;
    const std::optional<SymbolRecord> record = ReadLibrarySymbol(state.files, state.view, n);
    if (!record) return std::nullopt;
    return record->states[1].backColor;
}

// The cell's square as the deletion question shows it.
Bitmap CellPicture(const LibraryWindowState& state, int n) {
    const Point at = CellPosition(n);
    // The crop is inset by kCellRing on the cell's top and left, and is kCellInk wide and high.
    return state.sheet.Crop({at.x + kCellRing, at.y + kCellRing, kCellInk, kCellInk});
}

// The wheel scrolls the sheet as a drag would, away from the user showing the rows above.
void ScrollByWheel(App& app, int library, int notches) {
    LibraryWindowState& state = StateOf(app, library);
    // Positive notches lower the scroll, showing rows above; two notches move it by one
    // kCellPitch, and the result is clamped to 0..MaxSheetScroll.
    const int next = std::clamp(state.libraryScroll - notches * kWheelNotchPixels, 0,
                                MaxSheetScroll(state.libraryImageHeight));
    // A scroll already at its limit draws nothing.
    if (next == state.libraryScroll) return;
    state.libraryScroll = next;
    RedrawLibraryView(app, library);
}

void WaitForRightRelease(App& app) {
    while (app.ws->RightButtonDown() && !PollingMustEnd(app)) app.ws->PumpEvents(kTrackWaitMs);
}

void AskAndDelete(App& app, int library, int n) {
    const bool yes = ConfirmDeletion(app, library, CellPicture(StateOf(app, library), n));
    WaitForRightRelease(app);
    if (!yes) return;
    // The window drops the entry only when DeleteFromLibrary succeeded.
    if (DeleteFromLibrary(app, library, n)) LibraryEntryDeleted(app, library, n);
}

}  // namespace

bool LibraryWindowPointer(App& app, WindowId window) {
    if (window == kNoWindow) return false;
    for (int library : {kUserLibrary, kExtendedLibrary}) {
        if (app.toolWindows[size_t(library)] == window) {
            TrackLibraryMouse(app, library);
            return true;
        }
    }
    return false;
}

void ShowCellFeedback(App& app, int library, int n) {
    WindowSystem& ws = *app.ws;
    const LibraryWindowState& state = StateOf(app, library);
    const WindowId window = app.toolWindows[size_t(library)];
    const std::optional<Colour> ground = CellGround(state, library, n);
    std::optional<Bitmap> image = ReadLibraryImage(state.files, state.view, n);
    // Both the ground and the image are needed; a damaged entry leaves the cell and the preview as
    // they were.
    if (!ground || !image) return;
    HighlightCell(ws.Surface(window), n, state.libraryScroll, *ground);
    ws.Repaint(window, kSheetView);
    const WindowId preview = app.windows.floatWindow;
    const Point cell = CellInView(n, state.libraryScroll);
    const Rect client = ws.ClientRect(window);
    ws.SetClientSize(preview, image->Width(), image->Height());
    ws.Surface(preview) = std::move(*image);
    // The preview, sized to the image, is placed at the cell's corner in screen terms: the client
    // origin plus the cell's place in the view.
    ws.Move(preview, client.x + cell.x, client.y + cell.y);
    ws.Repaint(preview);
    ws.Show(preview);
}

void ClearCellFeedback(App& app, int library) {
    app.ws->Show(app.windows.floatWindow, false);
    RedrawLibraryView(app, library);
}

bool ScrollLibraryView(App& app, int library) {
    WindowSystem& ws = *app.ws;
    if (!ws.LeftButtonDown()) return false;
    const WindowId window = app.toolWindows[size_t(library)];
    LibraryWindowState& state = StateOf(app, library);
    int reference = ws.CursorPos().y;
    bool scrolled = false;
    while (!PollingMustEnd(app)) {
        ws.PumpEvents(kTrackWaitMs);
        if (!ws.LeftButtonDown()) break;
        const int y = ws.CursorPos().y;
        if (y == reference) continue;
        // Moving the pointer up raises the scroll: with reference 200 and y 190, the sheet moves
        // 10 pixels further down its length.
        const int next = state.libraryScroll + (reference - y);
        // Past either end the sheet stays, but the reference follows the pointer: turning
        // back moves the sheet at once.
        reference = y;
        // The scroll stays between 0 and the sheet height less the view height.
        if (next < 0 || next > state.libraryImageHeight - kSheetView.height) continue;
        state.libraryScroll = next;
        if (!scrolled) ws.SetPointerShape(window, PointerShape::Drag);
        scrolled = true;
        RedrawLibraryView(app, library);
    }
    ws.SetPointerShape(window, PointerShape::Default);
    return scrolled;
}

void TrackLibraryMouse(App& app, int library) {
    WindowSystem& ws = *app.ws;
    const WindowId window = app.toolWindows[size_t(library)];
    // Wheel notches are taken before the hit test so that the test sees the new scroll.
    if (const int notches = ws.TakeWheelNotches(window)) ScrollByWheel(app, library, notches);
    const SheetHit hit = HitNow(app, library);
    if (hit.spot == SheetSpot::Outside) {
        if (ws.LeftButtonDown()) DragWindowWithPointer(app, window);
        return;
    }
    if (hit.spot == SheetSpot::Gap) {
        ScrollLibraryView(app, library);
        return;
    }
    const int n = hit.cell;
    ShowCellFeedback(app, library, n);
    while (true) {
        if (ws.LeftButtonDown()) {
            ClearCellFeedback(app, library);
            const bool scrolled = ScrollLibraryView(app, library);
            // A click is a press and its release; a press cut short by the program's end is
            // none.
            const bool clicked = !ws.LeftButtonDown() && app.loop.eventCode != event::kMainClose;
            // Only a click without a scroll recalls the symbol.
            if (!scrolled && clicked)
                RecallLibrarySymbol(app.symbols, StateOf(app, library).files, n);
            return;
        }
        // A right press offers deletion only in the user library.
        if (ws.RightButtonDown() && library == kUserLibrary) {
            ClearCellFeedback(app, library);
            AskAndDelete(app, library, n);
            return;
        }
        if (PollingMustEnd(app)) break;
        ws.PumpEvents(kTrackWaitMs);
        if (const int notches = ws.TakeWheelNotches(window)) {
            ClearCellFeedback(app, library);
            ScrollByWheel(app, library, notches);
            return;
        }
        // Leaving the window ends the wait, and the feedback is cleared after the loop.
        if (ws.WindowAt(ws.CursorPos()) != window) break;
        const SheetHit now = HitNow(app, library);
        // The same hit keeps waiting. A different one clears the feedback, and a gap then tries a
        // scroll, which does nothing unless the left button is down.
        if (now == hit) continue;
        ClearCellFeedback(app, library);
        if (now.spot == SheetSpot::Gap) ScrollLibraryView(app, library);
        return;
    }
    ClearCellFeedback(app, library);
}

}  // namespace nv
