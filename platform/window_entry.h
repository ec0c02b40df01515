#pragma once
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/bitmap.h"
#include "platform/tracking_frame_overlay.h"
#include "platform/window_system.h"

namespace nv {

enum class WindowKind { TopLevel, Child, Edit, Button, CheckBox, ComboBox };

// One row of the window table. The entry owns its widget; a parent's entry is always destroyed
// after its children's, so Qt's own parent-child deletion never runs on a widget we still hold.
struct WindowEntry {
    WindowId id = kNoWindow;
    WindowId parent = kNoWindow;
    WindowKind kind = WindowKind::Child;
    std::unique_ptr<QWidget> widget;
    Bitmap surface;  // client-sized; empty for controls, which Qt draws itself
    Colour back = 0;
    std::optional<int> controlCode;
    std::optional<int> closeCode;
    std::optional<int> resizeCode;
    std::optional<int> dropCode;
    std::optional<int> returnCode;
    uint64_t stamp = 0;  // stacking among siblings: higher is above
    bool topmost = false;
    bool tool = false;  // a tool window: floats above the program's other top-level windows
    bool minimised = false;
    bool passThrough = false;  // an overlay: the pointer and hit tests see through it
    int wheelDelta = 0;        // wheel turns not yet taken, in eighths of a degree
    // Text put in by the program itself must not look like a user's edit.
    bool settingText = false;
    // Input-method state of an edit: a preedit is showing, or the Enter press that confirmed
    // one is still held down.
    bool preedit = false;
    mutable bool confirmingEnter = false;
    PointerShape pointer = PointerShape::Default;
    // Made on first use; declared after the widget so it goes first (its strips are children
    // of the widget).
    std::unique_ptr<TrackingFrameOverlay> trackingFrame;
};

// What a window's widget reports back to the window table.
class WindowEvents {
  public:
    virtual void CloseRequested(WindowEntry& entry) = 0;
    virtual void Resized(WindowEntry& entry) = 0;
    virtual void StateChanged(WindowEntry& entry) = 0;
    virtual void FileDropped(WindowEntry& entry, const std::string& path) = 0;

  protected:
    ~WindowEvents() = default;
};

}  // namespace nv
