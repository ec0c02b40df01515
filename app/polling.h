#pragma once
// Helpers of the polling loops: every inner loop pumps events (which waits a little when
// nothing happens) while it watches the buttons and keys.
#include "app/app.h"

namespace nv {

// The window system's own answer (WindowSystem::InputStalled): polling loops stop when no
// further input can arrive instead of waiting for a release that will never come.
bool InputStalled(const WindowSystem& ws);
// Also when the main window was asked to close: a loop that waits for the user's answer gives up
// then, so the program ends at the next pass.
bool PollingMustEnd(const App& app);

void WaitForKeyRelease(App& app, int virtualKey);
void WaitForLeftRelease(App& app);

}  // namespace nv
