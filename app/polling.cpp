#include "app/polling.h"

namespace nv {

bool InputStalled(const WindowSystem& ws) { return ws.InputStalled(); }

void WaitForKeyRelease(App& app, int virtualKey) {
    while (app.ws->KeyDown(virtualKey) && !InputStalled(*app.ws)) app.ws->PumpEvents();
}

void WaitForLeftRelease(App& app) {
    while (app.ws->LeftButtonDown() && !InputStalled(*app.ws)) app.ws->PumpEvents();
}

}  // namespace nv
