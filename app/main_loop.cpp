#include "app/main_loop.h"

#include <algorithm>
#include <new>

#include "app/apply_value_box.h"
#include "app/capture_screen_region.h"
#include "app/data_folder_claim.h"
#include "app/element_details_window.h"
#include "app/exit_program.h"
#include "app/hover_dispatch.h"
#include "app/layout.h"
#include "app/library_window.h"
#include "app/menu_actions.h"
#include "app/polling.h"
#include "app/properties_page.h"
#include "app/start_up.h"

namespace nv {

namespace {

// Input to our windows wakes the pump at once (pointer moves over them too), so the wait only
// bounds how long the polled pointer and keys go unread while nothing arrives. It grows while
// the pointer rests and nothing is pressed, to two passes a second, and is short again as soon
// as something moves.
constexpr int kActiveWaitMs = 100;
constexpr int kLongestWaitMs = 500;

void CloseToolWindow(App& app, int slot) {
    WindowId& window = app.toolWindows[size_t(slot)];
    if (window != kNoWindow) app.ws->Destroy(window);
    window = kNoWindow;
}

void ResizeAction(App& app) {
    WindowSystem& ws = *app.ws;
    const Rect client = ws.ClientRect(app.windows.main);
    if (client.width == 0 || client.height == 0) return;  // minimised
    const Rect frame = ws.FrameRect(app.windows.main);
    if (frame.width == app.loop.mainWidth && frame.height == app.loop.mainHeight) return;
    app.loop.mainWidth = frame.width;
    app.loop.mainHeight = frame.height;
    LayoutMainWindow(app);
}

void RunLoopAction(App& app, int code) {
    switch (code) {
        case event::kResize:
            ResizeAction(app);
            break;
        case event::kDropFiles:
            // Only the first file of a drop is opened.
            LoadImageAsSymbol(app.symbols, app.imageOpen, app.ws->DroppedFile());
            break;
        case event::kPanelOk:
            ApplyValueBox(app);
            break;
        default:
            // The library windows' codes 32..35, the graph information window's 50..65.
            if (RunLibraryWindowEvent(app, code)) break;
            graph::RunGraphEvent(app.graph, app.symbols, code);
            break;
    }
}

// Enter in the input box makes a text symbol, unless it only confirmed an input-method
// conversion.
void InputBoxEnter(App& app) {
    WindowSystem& ws = *app.ws;
    if (ws.ImeConversionOpen(app.windows.edit1)) {
        app.loop.imeEnterPending = true;
        WaitForKeyRelease(app, vk::kReturn);
        return;
    }
    app.loop.imeEnterPending = false;
    MakeSymbolFromInputBox(app);
    WaitForKeyRelease(app, vk::kReturn);
    ws.ClearSelection(app.windows.edit1);
    ws.SetFocus(app.windows.edit1);
}

void Pass(App& app) {
    LoopState& loop = app.loop;
    // The session's end (SIGTERM, log-out, Ctrl+C) ends the program as its close box does.
    if (loop.eventCode == event::kMainClose || app.ws->EndRequested()) {
        ExitProgram(app);
        return;
    }
    switch (loop.eventCode) {
        case event::kSymbolTableClose:
            CloseToolWindow(app, kSymbolTableWindow);
            loop.eventCode = event::kNone;
            break;
        case event::kPropertiesClose:
            CloseElementDetails(app);
            loop.eventCode = event::kNone;
            break;
        case event::kGraphClose:
            CloseGraphWindow(app);
            loop.eventCode = event::kNone;
            break;
        default:
            break;
    }
    app.ws->PumpEvents(loop.idleWaitMs);
    const Point cursor = app.ws->CursorPos();
    const bool busy = loop.eventRaised || cursor != loop.lastCursor || app.ws->MouseButtonsBusy();
    loop.lastCursor = cursor;
    loop.idleWaitMs =
        busy ? kActiveWaitMs : std::min(loop.idleWaitMs + kActiveWaitMs, kLongestWaitMs);
    if (loop.eventRaised) {
        // An event raised while an inner loop pumped is still waiting here: none is lost.
        loop.eventRaised = false;
        loop.dispatchedCode = loop.eventCode;
        RunLoopAction(app, loop.dispatchedCode);
        // A close request is answered at the top of the next pass, before any pointer work.
        if (loop.eventCode == event::kMainClose) return;
    }
    // The watch on external editing joins the pass here.
    HoverDispatch(app);
    if (!loop.running) return;
    FollowPropertiesSymbol(app);
    // After the pointer's work: tracking over a symbol window hands F8 back to this test.
    if (app.ws->KeyDown(vk::kF8)) {
        CaptureScreenRegion(app);
        return;
    }
    if (app.ws->KeyDown(vk::kReturn) && app.ws->FocusWindow() == app.windows.edit1) {
        InputBoxEnter(app);
    } else if (app.ws->KeyDown(vk::kReturn) && app.ws->FocusWindow() == app.windows.edit2 &&
               ShownValuePage(app)) {
        // Enter in the value box is the page's OK.
        WaitForKeyRelease(app, vk::kReturn);
        ApplyValueBox(app);
    }
}

}  // namespace

// The program-wide error handler: whatever escapes is reported, then the program ends
// through the exit clean-up.
template <typename Work>
void UnderErrorHandler(App& app, Work work) {
    try {
        work();
    } catch (const std::bad_alloc&) {
        FatalError(app, true);
    } catch (...) {
        FatalError(app, false);
    }
}

bool RunOnePass(App& app) {
    if (!app.loop.running) return false;
    UnderErrorHandler(app, [&app] { Pass(app); });
    return app.loop.running;
}

int RunProgram(App& app) {
    const std::optional<DataFolderLock> lock = ClaimDataFolder(*app.ws);
    if (!lock) return 1;
    UnderErrorHandler(app, [&app] { StartUp(app); });
    while (RunOnePass(app)) {
    }
    return app.loop.exitCode;
}

}  // namespace nv
