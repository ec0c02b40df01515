#pragma once
// Asks the owner of the X CLIPBOARD which formats it offers (its TARGETS), on a connection of
// our own with a bounded wait, so that an owner that is slow or never answers cannot hold the
// program up the way a blocking clipboard read would.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/window_system.h"

struct xcb_connection_t;

namespace nv {

// The kind of the first format in `formats` (MIME types or X target names, in the owner's
// order) that is text (text/plain..., UTF8_STRING, STRING) or a picture (image/...).
ClipboardKind FirstClipboardKind(const std::vector<std::string>& formats);

class ClipboardProbe {
  public:
    // `ours`: the connection our windows live on; a clipboard owned by one of its windows is
    // our own copy, which only our own event loop could answer.
    explicit ClipboardProbe(xcb_connection_t* ours);
    ~ClipboardProbe();
    ClipboardProbe(const ClipboardProbe&) = delete;
    ClipboardProbe& operator=(const ClipboardProbe&) = delete;

    struct Answer {
        bool ours = false;                 // the clipboard holds our own copy
        std::vector<std::string> formats;  // another owner's, in its order
    };
    // What the clipboard's owner offers: formats empty when there is no owner, it refused, or
    // it did not answer within `maxWaitMs`. nullopt when no X server could be reached.
    std::optional<Answer> Ask(int maxWaitMs);

  private:
    uint32_t Atom(const char* name);
    std::vector<std::string> AtomNames(const std::vector<uint32_t>& atoms);
    bool AwaitSelectionNotify(int maxWaitMs, uint32_t& property);

    xcb_connection_t* connection_ = nullptr;
    uint32_t ourIdBase_ = 0, ourIdMask_ = 0;
    uint32_t window_ = 0;
    uint32_t clipboard_ = 0, targets_ = 0, property_ = 0;
    std::map<uint32_t, std::string> names_;  // atoms never change while the server runs
};

}  // namespace nv
