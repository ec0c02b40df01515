#include "app/polling.h"

namespace nv {

bool InputStalled(const WindowSystem& ws) { return ws.InputStalled(); }

bool PollingMustEnd(const App& app) {
    return InputStalled(*app.ws) || app.loop.eventCode == event::kMainClose;
}

void WaitForKeyRelease(App& app, int virtualKey) {
    while (app.ws->KeyDown(virtualKey) && !InputStalled(*app.ws)) app.ws->PumpEvents();
}

void WaitForLeftRelease(App& app) {
    while (app.ws->LeftButtonDown() && !InputStalled(*app.ws)) app.ws->PumpEvents();
}

}  // namespace nv
