/*
 * Answers pointer, button and key questions from the X server through Qt's xcb connection, and
 * falls back to Qt's own state when there is none. The pointer state and the 32-byte key bitmap
 * are each fetched on first request and cached until Forget clears them. Virtual keys are tied to
 * X keycodes by listing each key's keysyms and scanning the server's keyboard mapping once for
 * keycodes that produce any of them. That table is built lazily and survives Forget.
 */
#include "platform/live_input.h"

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "platform/window_system.h"
#include "platform/xcb_reply.h"

namespace nv {

namespace {

// Virtual-key codes run 0..255, and keycodes_ has one entry per code.
constexpr int kVirtualKeys = 256;

}  // namespace

std::vector<uint32_t> KeysymsForVirtualKey(int virtualKey) {
    // Letters: the virtual key is the capital; X reports the lower-case keysym on a plain key.
    if (virtualKey >= 'A' && virtualKey <= 'Z')
        return {uint32_t(virtualKey - 'A' + 'a'), uint32_t(virtualKey)};
    if (virtualKey >= '0' && virtualKey <= '9') return {uint32_t(virtualKey)};
    if (virtualKey >= 0x70 && virtualKey <= 0x7B)  // F1 .. F12
        return {uint32_t(0xFFBE + virtualKey - 0x70)};
    switch (virtualKey) {
        case 0x08:
            return {0xFF08};  // Back space
        case 0x09:
            return {0xFF09};  // Tab
        case vk::kReturn:
            return {0xFF0D, 0xFF8D};  // Return, keypad Enter
        case vk::kShift:
            return {0xFFE1, 0xFFE2};
        case vk::kControl:
            return {0xFFE3, 0xFFE4};
        case 0x12:
            return {0xFFE9, 0xFFEA};  // Alt
        case vk::kEscape:
            return {0xFF1B};
        case 0x20:
            return {0x0020};  // Space
        case vk::kEnd:
            return {0xFF57, 0xFF9C};  // End, keypad End
        case 0x25:
            return {0xFF51};  // Left
        case 0x26:
            return {0xFF52};  // Up
        case 0x27:
            return {0xFF53};  // Right
        case 0x28:
            return {0xFF54};  // Down
        case 0x2E:
            return {0xFFFF};  // Delete
        case vk::kApps:
            return {0xFF67};  // Menu
        default:
            return {};
    }
}

LiveInput::LiveInput() {
    // qGuiApp is null before the application exists, and the X11 interface is null on other
    // platforms; either case leaves connection_ null, and every query then falls back.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11) return;
    connection_ = x11->connection();
    if (!connection_) return;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    // A setup without screens has no root window to query, so it is treated like having no
    // connection.
    if (screens.rem == 0) {
        connection_ = nullptr;
        return;
    }
    root_ = screens.data->root;
}

void LiveInput::Forget() {
    pointer_.reset();
    keymap_.reset();
}

const LiveInput::Pointer& LiveInput::PointerState() const {
    if (!pointer_) {
        // A failed query caches a default Pointer at 0,0 with no buttons, so it is not retried
        // before the next Forget.
        XcbReply<xcb_query_pointer_reply_t> reply(
            xcb_query_pointer_reply(connection_, xcb_query_pointer(connection_, root_), nullptr));
        pointer_ = reply ? Pointer{{reply->root_x, reply->root_y}, reply->mask} : Pointer{};
    }
    return *pointer_;
}

std::optional<Point> LiveInput::CursorPos() const {
    // Checked here because PointerState queries the connection unconditionally.
    if (!connection_) return std::nullopt;
    return PointerState().position;
}

uint16_t LiveInput::PointerMask() const { return PointerState().mask; }

bool LiveInput::LeftButtonDown() const {
    if (!connection_) return QGuiApplication::mouseButtons() & Qt::LeftButton;
    // In X numbering button 1 is the left button and button 3 the right one.
    return PointerMask() & XCB_KEY_BUT_MASK_BUTTON_1;
}

bool LiveInput::RightButtonDown() const {
    if (!connection_) return QGuiApplication::mouseButtons() & Qt::RightButton;
    return PointerMask() & XCB_KEY_BUT_MASK_BUTTON_3;
}

bool LiveInput::KeyDown(int virtualKey) const {
    // Keeps the index into keycodes_ in range.
    if (virtualKey < 0 || virtualKey >= kVirtualKeys) return false;
    if (!connection_) {
        Qt::KeyboardModifiers mods = QGuiApplication::queryKeyboardModifiers();
        // Without X only Shift and Control can be told, from Qt's modifier state; every other key
        // reads as up.
        if (virtualKey == vk::kShift) return mods & Qt::ShiftModifier;
        if (virtualKey == vk::kControl) return mods & Qt::ControlModifier;
        return false;
    }
    const std::vector<uint8_t>& codes = KeycodesFor(virtualKey);
    if (codes.empty()) return false;
    if (!keymap_) {
        XcbReply<xcb_query_keymap_reply_t> reply(
            xcb_query_keymap_reply(connection_, xcb_query_keymap(connection_), nullptr));
        // A failed reply caches an all-up bitmap until the next Forget.
        keymap_.emplace();
        keymap_->fill(0);
        if (reply) std::copy(std::begin(reply->keys), std::end(reply->keys), keymap_->begin());
    }
    const std::array<uint8_t, 32>& keys = *keymap_;
    return std::any_of(codes.begin(), codes.end(),
                       [&](uint8_t code) { return keys[code / 8] & (1u << (code % 8)); });
}

bool LiveInput::Produces(int virtualKey, uint8_t code) const {
    if (!connection_ || virtualKey < 0 || virtualKey >= kVirtualKeys) return false;
    const std::vector<uint8_t>& codes = KeycodesFor(virtualKey);
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

const std::vector<uint8_t>& LiveInput::KeycodesFor(int virtualKey) const {
    // Built on first use and kept; Forget does not clear it.
    if (keycodes_.empty()) LoadKeyboardMapping();
    return keycodes_[size_t(virtualKey)];
}

void LiveInput::LoadKeyboardMapping() const {
    keycodes_.assign(kVirtualKeys, {});
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    int first = setup->min_keycode;
    // Keycodes span min..max inclusive, so 8..255 gives 248 of them.
    int count = setup->max_keycode - setup->min_keycode + 1;
    XcbReply<xcb_get_keyboard_mapping_reply_t> mapping(xcb_get_keyboard_mapping_reply(
        connection_, xcb_get_keyboard_mapping(connection_, uint8_t(first), uint8_t(count)),
        nullptr));
    // keycodes_ is already filled with empty entries here, so a failed mapping is not retried and
    // every key then reads as unmapped.
    if (!mapping || mapping->keysyms_per_keycode == 0) return;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(mapping.get());
    int symCount = xcb_get_keyboard_mapping_keysyms_length(mapping.get());
    int perCode = mapping->keysyms_per_keycode;
    for (int vkey = 0; vkey < kVirtualKeys; ++vkey) {
        std::vector<uint32_t> wanted = KeysymsForVirtualKey(vkey);
        if (wanted.empty()) continue;
        for (int i = 0; i < symCount; ++i) {
            if (std::find(wanted.begin(), wanted.end(), syms[i]) == wanted.end()) continue;
            // The reply lists perCode keysyms per keycode in order; with 4 per code, symbol 9
            // belongs to keycode first + 2.
            auto code = uint8_t(first + i / perCode);
            auto& codes = keycodes_[size_t(vkey)];
            // Several keysyms of one keycode can match, such as 'a' and 'A', so each keycode is
            // added only once.
            if (std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(code);
        }
    }
}

}  // namespace nv
