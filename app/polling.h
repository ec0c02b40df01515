#pragma once
// Helpers of the polling loops: every inner loop pumps events (which waits a little when
// nothing happens) while it watches the buttons and keys.
#include <functional>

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

// Left button held on `window`: the picture shown there follows the pointer up and down.
// `scroll` (the picture's row at the top) stays within 0..limit, stopping at the ends rather
// than refusing the whole move, so a fast drag still reaches an end and turning back moves it
// at once; `show` shows the picture at the new scroll. Answers whether it moved.
bool DragScrollVertically(App& app, WindowId window, int& scroll, int limit,
                          const std::function<void()>& show);

}  // namespace nv
