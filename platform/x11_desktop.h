#pragma once
// The X desktop as a whole rather than our own windows: which top-level window lies at a point,
// which top-level holds a window, whether a window manager runs; and taking one of our windows
// off the screen where no manager would minimise it.
#include <cstdint>
#include <optional>

#include "platform/geometry.h"

struct xcb_connection_t;

namespace nv {

struct X11TopLevel {
    uint32_t window = 0;  // a child of the root: a program's window, or a manager's frame
    Rect outer;           // on the screen, its border included
};

// The mapped top-level window at `point` of the screen; nullopt over the bare root.
std::optional<X11TopLevel> X11TopLevelAt(xcb_connection_t* connection, uint32_t root, Point point);

// The child of the root that holds `window` (the window itself when nothing frames it); 0 when
// the server does not know it.
uint32_t X11TopLevelOf(xcb_connection_t* connection, uint32_t root, uint32_t window);

// True when a window manager announces itself on the root (_NET_SUPPORTING_WM_CHECK).
bool X11WindowManagerRunning(xcb_connection_t* connection, uint32_t root);

// Unmaps or maps `window` behind Qt's back: Qt keeps its native window, where hiding the widget
// would give it a new one (a new id, a new place) when it is shown again.
void X11SetMapped(xcb_connection_t* connection, uint32_t window, bool mapped);

}  // namespace nv
