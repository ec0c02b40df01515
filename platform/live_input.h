#pragma once
#include <cstdint>
#include <vector>

struct xcb_connection_t;

namespace nv {

// The pointer buttons and the key map read straight from the X server, so they answer for the
// whole desktop and not only while one of our windows has focus (F8 capture needs that).
// Without an X connection (another Qt platform) the answers fall back to what Qt knows.
class LiveInput {
public:
    LiveInput();
    bool LeftButtonDown() const;
    bool RightButtonDown() const;
    bool KeyDown(int virtualKey) const;

private:
    uint16_t PointerMask() const;
    const std::vector<uint8_t>& KeycodesFor(int virtualKey) const;
    void LoadKeyboardMapping() const;

    xcb_connection_t* connection_ = nullptr;
    uint32_t root_ = 0;
    // keycodes_[vk]: the X keycodes that produce that virtual key, built from the server's map.
    mutable std::vector<std::vector<uint8_t>> keycodes_;
};

// The X keysyms that stand for a Windows virtual-key code; empty when we have no mapping.
std::vector<uint32_t> KeysymsForVirtualKey(int virtualKey);

}  // namespace nv
