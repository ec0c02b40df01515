/*
 * Asks whether a cell should leave the user's library, on a panel created over the middle of the
 * library window. The panel is painted from the resource picture, the cell's square is copied in,
 * and the panel is shown and activated. Each pass pumps events for up to 10 ms, then reads the Y,
 * N and Esc keys, then a left press. Before returning, it waits for the button and all three keys
 * to be released, destroys the panel and activates the owner if it still exists.
 */
#include "app/confirm_deletion.h"

#include <optional>

#include "app/polling.h"
#include "app/window_drag.h"
#include "resources/deletion_panel.h"

namespace nv {

namespace {

constexpr int kAnswerWaitMs = 10;
constexpr int kKeyY = 'Y';
constexpr int kKeyN = 'N';

bool Inside(Rect box, Point p) { return box.Contains(p); }

// Over the middle of the library window.
Rect PanelPlace(const WindowSystem& ws, WindowId owner) {
    const Rect client = ws.ClientRect(owner);
    // Centred in the owner's client area. A panel 40 pixels wider than the client starts 20 pixels
    // left of the client's edge.
    return {client.x + (client.width - kDeletionPanelWidth) / 2,
            client.y + (client.height - kDeletionPanelHeight) / 2, kDeletionPanelWidth,
            kDeletionPanelHeight};
}

std::optional<bool> KeyAnswer(const WindowSystem& ws) {
    if (ws.KeyDown(kKeyY)) return true;
    // Y is checked first, so Y held together with N or Esc answers yes.
    if (ws.KeyDown(kKeyN) || ws.KeyDown(vk::kEscape)) return false;
    return std::nullopt;
}

// A left press: an answer box, or a drag of whatever it landed on.
std::optional<bool> PressAnswer(App& app, WindowId panel, WindowId owner) {
    WindowSystem& ws = *app.ws;
    const WindowId under = ws.WindowAt(ws.CursorPos());
    // A press on the panel outside both boxes, or on the owner window, starts a drag and gives no
    // answer. A press anywhere else is only waited out.
    if (under == panel) {
        const Point p = ws.ToClient(panel, ws.CursorPos());
        if (Inside(kDeletionYesBox, p)) return true;
        if (Inside(kDeletionNoBox, p)) return false;
        DragWindowWithPointer(app, panel);
    } else if (under == owner) {
        DragWindowWithPointer(app, owner);
    } else {
        WaitForLeftRelease(app);
    }
    return std::nullopt;
}

}  // namespace

bool ConfirmDeletion(App& app, int library, const Bitmap& cell) {
    WindowSystem& ws = *app.ws;
    const WindowId owner = app.toolWindows[size_t(library)];
    const WindowId panel = ws.CreatePanel(owner, PanelPlace(ws, owner), 0xFFFFFF);
    Bitmap& surface = ws.Surface(panel);
    surface = PaintDeletionPanel();
    surface.CopyFrom(cell, {0, 0, kDeletionCellPlace.width, kDeletionCellPlace.height},
                     kDeletionCellPlace.x, kDeletionCellPlace.y);
    ws.Show(panel);
    ws.Activate(panel);
    std::optional<bool> answer;
    while (!answer) {
        // When polling must end, the question is answered no.
        if (PollingMustEnd(app)) {
            answer = false;
            break;
        }
        ws.PumpEvents(kAnswerWaitMs);
        answer = KeyAnswer(ws);
        // Keys are read before the button, so a key held during a press decides the answer.
        if (!answer && ws.LeftButtonDown()) answer = PressAnswer(app, panel, owner);
    }
    WaitForLeftRelease(app);
    for (int key : {kKeyY, kKeyN, int(vk::kEscape)}) WaitForKeyRelease(app, key);
    ws.Destroy(panel);
    if (ws.Exists(owner)) ws.Activate(owner);
    return *answer;
}

}  // namespace nv
