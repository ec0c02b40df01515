/*
 * Asks the X server about the desktop outside our own windows, with one blocking round trip per
 * request. Translating a point on the root finds the top-level under it, and querying the tree
 * climbs from a window to the root's child that holds it. The root's _NET_SUPPORTING_WM_CHECK
 * property tells whether a manager runs. Every reply is held in an XcbReply, so it is freed on
 * each return, and a missing reply makes the function answer nullopt, 0 or false.
 */
#include "platform/x11_desktop.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/xcb_reply.h"

namespace nv {

std::optional<X11TopLevel> X11TopLevelAt(xcb_connection_t* connection, uint32_t root, Point point) {
    // Translating from the root to itself leaves the point unchanged and names the root's child
    // that contains it; the protocol carries 16-bit coordinates.
    XcbReply<xcb_translate_coordinates_reply_t> at(xcb_translate_coordinates_reply(
        connection,
        xcb_translate_coordinates(connection, root, root, int16_t(point.x), int16_t(point.y)),
        nullptr));
    if (!at || at->child == XCB_NONE) return std::nullopt;
    XcbReply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, at->child), nullptr));
    if (!geometry) return std::nullopt;
    const int border = geometry->border_width;
    // The geometry's x and y are the outer corner relative to the root, but its width and height
    // leave out the border, so the border is added on both sides: 100 wide with a 2-pixel border
    // gives 104.
    return X11TopLevel{
        at->child,
        {geometry->x, geometry->y, geometry->width + 2 * border, geometry->height + 2 * border}};
}

uint32_t X11TopLevelOf(xcb_connection_t* connection, uint32_t root, uint32_t window) {
    // A manager may wrap a window in several frames: climb until the parent is the root.
    for (int depth = 0; depth < 16 && window != XCB_NONE; ++depth) {
        XcbReply<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
        if (!tree) return 0;
        // The root has no parent, so asking about the root answers the root itself; sixteen steps
        // without reaching the root answer 0.
        if (tree->parent == root || tree->parent == XCB_NONE) return window;
        window = tree->parent;
    }
    return 0;
}

bool X11WindowManagerRunning(xcb_connection_t* connection, uint32_t root) {
    static constexpr const char kName[] = "_NET_SUPPORTING_WM_CHECK";
    XcbReply<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, uint16_t(std::strlen(kName)), kName), nullptr));
    if (!atom || atom->atom == XCB_NONE) return false;
    XcbReply<xcb_get_property_reply_t> property(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 1),
        nullptr));
    // Only one 32-bit item was asked for, so four bytes mean a window id is present; a property of
    // another type comes back with an empty value.
    return property && xcb_get_property_value_length(property.get()) >= 4;
}

void X11SetMapped(xcb_connection_t* connection, uint32_t window, bool mapped) {
    if (mapped)
        xcb_map_window(connection, window);
    else
        xcb_unmap_window(connection, window);
    // Flushing sends the request now rather than leaving it queued until the next one.
    xcb_flush(connection);
}

}  // namespace nv
