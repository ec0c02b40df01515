/*
 * Asks the current CLIPBOARD owner for its TARGETS list over a second X connection, so waiting for
 * the answer never takes events meant for the main loop. The constructor records our own client's
 * window id range, opens that connection, makes a hidden window and interns the atoms. Ask then
 * checks the owner, clears stale events, requests the conversion into the window's property, waits
 * for the matching SelectionNotify up to a deadline, and reads back the atom list. AtomNames turns
 * the atoms into names, caching each name for the life of the probe.
 */
#include "platform/clipboard_probe.h"

#include <poll.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/xcb_reply.h"

namespace nv {

namespace {

// A text shorter than the prefix compares unequal, so it answers false rather than reading past
// the end.
bool StartsWith(const std::string& text, std::string_view prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

// Order decides: {"TARGETS", "image/png", "UTF8_STRING"} gives Image, because TARGETS matches
// neither test and image/png comes before UTF8_STRING.
ClipboardKind FirstClipboardKind(const std::vector<std::string>& formats) {
    for (const std::string& format : formats) {
        if (StartsWith(format, "text/plain") || format == "UTF8_STRING" || format == "STRING")
            return ClipboardKind::Text;
        if (StartsWith(format, "image/")) return ClipboardKind::Image;
    }
    return ClipboardKind::None;
}

ClipboardProbe::ClipboardProbe(xcb_connection_t* ours) {
    // With no connection of ours, connection_ stays null and Ask answers nullopt.
    if (!ours) return;
    // Every window a client makes has an id inside that client's range.
    ourIdBase_ = xcb_get_setup(ours)->resource_id_base;
    ourIdMask_ = xcb_get_setup(ours)->resource_id_mask;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    // xcb_connect returns a connection object even when it fails, so that object must still be
    // disconnected.
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return;
    }
    const xcb_setup_t* setup = xcb_get_setup(connection);
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(setup);
    if (screens.rem == 0) {
        xcb_disconnect(connection);
        return;
    }
    // connection_ is set only after both checks pass, so a failed setup leaves the probe answering
    // nullopt.
    connection_ = connection;
    // An unmapped input-only window: the owner writes its answer into a property of it.
    window_ = xcb_generate_id(connection_);
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, screens.data->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, screens.data->root_visual, 0, nullptr);
    clipboard_ = Atom("CLIPBOARD");
    targets_ = Atom("TARGETS");
    property_ = Atom("NOTAVISTA_CLIPBOARD_PROBE");
}

ClipboardProbe::~ClipboardProbe() {
    if (connection_) xcb_disconnect(connection_);
}

uint32_t ClipboardProbe::Atom(const char* name) {
    XcbReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : uint32_t(XCB_ATOM_NONE);
}

// Atoms the server cannot name are cached as empty strings. XCB_ATOM_NONE is never asked or
// cached, so it is dropped from the result.
std::vector<std::string> ClipboardProbe::AtomNames(const std::vector<uint32_t>& atoms) {
    // Every unknown name asked at once: one round trip however many there are.
    std::map<uint32_t, xcb_get_atom_name_cookie_t> asked;
    for (uint32_t atom : atoms)
        if (atom != XCB_ATOM_NONE && !names_.count(atom) && !asked.count(atom))
            asked.emplace(atom, xcb_get_atom_name(connection_, atom));
    for (const auto& [atom, cookie] : asked) {
        XcbReply<xcb_get_atom_name_reply_t> reply(
            xcb_get_atom_name_reply(connection_, cookie, nullptr));
        names_[atom] = reply ? std::string(xcb_get_atom_name_name(reply.get()),
                                           size_t(xcb_get_atom_name_name_length(reply.get())))
                             : std::string();
    }
    std::vector<std::string> names;
    for (uint32_t atom : atoms)
        if (auto it = names_.find(atom); it != names_.end()) names.push_back(it->second);
    return names;
}

bool ClipboardProbe::AwaitSelectionNotify(int maxWaitMs, uint32_t& property) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(maxWaitMs);
    while (true) {
        while (xcb_generic_event_t* raw = xcb_poll_for_event(connection_)) {
            XcbReply<xcb_generic_event_t> event(raw);
            // Masking with 0x7F clears the flag that marks events sent by another client, which is
            // how a selection owner delivers its answer.
            if ((event->response_type & 0x7F) != XCB_SELECTION_NOTIFY) continue;
            const auto* notify = reinterpret_cast<const xcb_selection_notify_event_t*>(raw);
            if (notify->requestor != window_ || notify->target != targets_) continue;
            property = notify->property;
            return true;
        }
        if (xcb_connection_has_error(connection_)) return false;
        // After each wait the loop drains the queue again, so an answer arriving just before the
        // deadline is still taken.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
        ::poll(&fd, 1, int(left));
    }
}

std::optional<ClipboardProbe::Answer> ClipboardProbe::Ask(int maxWaitMs) {
    if (!connection_ || xcb_connection_has_error(connection_)) return std::nullopt;
    XcbReply<xcb_get_selection_owner_reply_t> owner(xcb_get_selection_owner_reply(
        connection_, xcb_get_selection_owner(connection_, clipboard_), nullptr));
    if (!owner || owner->owner == XCB_WINDOW_NONE) return Answer{};
    // For example, base 0x04000000 and mask 0x001FFFFF make owner 0x04000012 ours, and this probe
    // will not wait on our own event loop.
    if ((owner->owner & ~ourIdMask_) == ourIdBase_) return Answer{true, {}};

    // A late answer to an earlier probe that gave up is no answer to this one.
    while (xcb_generic_event_t* stale = xcb_poll_for_event(connection_)) std::free(stale);
    // Clearing the property first means an older value cannot be read as this answer.
    xcb_delete_property(connection_, window_, property_);
    xcb_convert_selection(connection_, window_, clipboard_, targets_, property_, XCB_CURRENT_TIME);
    xcb_flush(connection_);
    uint32_t property = XCB_ATOM_NONE;
    if (!AwaitSelectionNotify(maxWaitMs, property) || property == XCB_ATOM_NONE) return Answer{};

    // A list of targets is a few dozen atoms; 1024 of them is more than any owner offers.
    XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 1, window_, property, XCB_ATOM_ATOM, 0, 1024),
        nullptr));
    if (!reply || reply->format != 32) return Answer{};
    const auto* first = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    // The value length is in bytes and each atom is four bytes, so 12 bytes give three atoms.
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return Answer{false, AtomNames(std::vector<uint32_t>(first, first + std::max(count, 0)))};
}

}  // namespace nv
