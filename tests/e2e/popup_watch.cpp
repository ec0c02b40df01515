// Watches the screen for popup windows (override-redirect windows being mapped) and prints, for
// each, the CLOCK_MONOTONIC time in nanoseconds at which the server reported it, one line each.
// With --dismiss it then presses Esc (through xdotool), closing the menu. Prints "ready" once it
// watches; ends when the X server goes or its output is closed.
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

int main(int argc, char** argv) {
    const bool dismiss = argc > 1 && std::strcmp(argv[1], "--dismiss") == 0;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "cannot open the display\n");
        return 1;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_generic_error_t* error = xcb_request_check(
        connection,
        xcb_change_window_attributes_checked(connection, screen->root, XCB_CW_EVENT_MASK, &mask));
    if (error) {
        std::fprintf(stderr, "cannot watch the root window\n");
        std::free(error);
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        bool popup = false;
        if ((event->response_type & 0x7F) == XCB_MAP_NOTIFY)
            popup = reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect;
        std::free(event);
        if (!popup) continue;
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        if (std::printf("%lld\n", (long long)now.tv_sec * 1000000000LL + now.tv_nsec) < 0 ||
            std::fflush(stdout) != 0)
            break;
        if (dismiss && std::system("xdotool key Escape") != 0) break;
    }
    xcb_disconnect(connection);
    return 0;
}
