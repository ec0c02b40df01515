#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/geometry.h"

struct xcb_connection_t;

namespace nv {

// The pointer buttons and the key map read straight from the X server, so they answer for the
// whole desktop and not only while one of our windows has focus (F8 capture needs that).
// Without an X connection (another Qt platform) the answers fall back to what Qt knows.
//
// One pass of the program asks for the pointer, the buttons and the keys several times; each
// question would be a round trip to the X server. The answers are taken once per event pump
// (Forget) and reused until the next one, so an idle pass costs two round trips.
class LiveInput {
  public:
    LiveInput();
    void Forget();  // at the start of every event pump
    // The pointer on the screen; nullopt without an X connection.
    std::optional<Point> CursorPos() const;
    bool LeftButtonDown() const;
    bool RightButtonDown() const;
    bool KeyDown(int virtualKey) const;
    // True when X keycode `code` produces `virtualKey`.
    bool Produces(int virtualKey, uint8_t code) const;
    // The connection Qt talks to the X server on; null on another platform.
    xcb_connection_t* Connection() const { return connection_; }
    uint32_t Root() const { return root_; }

  private:
    struct Pointer {
        Point position;
        uint16_t mask = 0;
    };
    const Pointer& PointerState() const;
    uint16_t PointerMask() const;
    const std::vector<uint8_t>& KeycodesFor(int virtualKey) const;
    void LoadKeyboardMapping() const;

    xcb_connection_t* connection_ = nullptr;
    uint32_t root_ = 0;
    // keycodes_[vk]: the X keycodes that produce that virtual key, built from the server's map.
    mutable std::vector<std::vector<uint8_t>> keycodes_;
    mutable std::optional<Pointer> pointer_;
    mutable std::optional<std::array<uint8_t, 32>> keymap_;
};

// The X keysyms that stand for a Windows virtual-key code; empty when we have no mapping.
std::vector<uint32_t> KeysymsForVirtualKey(int virtualKey);

}  // namespace nv
