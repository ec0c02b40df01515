#pragma once
// The inner loop of every drag: pump events with a short wait, follow the pointer, notice the
// end of the drag or Esc.
#include <functional>

#include "compose/compose_host.h"

namespace nv {

// How long a drag loop's pump may wait for an event. Pointer moves over our windows wake it at
// once; the wait only bounds how stale a polled button or key can be.
inline constexpr int kDragWaitMs = 10;

enum class DragEvent {
    Moved,      // the pointer moved: Cursor() and Delta() tell where
    Released,   // the drag is over (its buttons are up, or no input can come any more)
    Cancelled,  // Esc: the gesture is to leave everything as it was; the buttons are up now
};

class DragTracker {
  public:
    // `held`: whether the buttons that keep this drag going are still down.
    DragTracker(const ComposeHost& host, std::function<bool()> held);
    DragEvent Next();
    Point Start() const { return start_; }
    Point Cursor() const { return cursor_; }
    Point Delta() const { return delta_; }

  private:
    const ComposeHost& host_;
    std::function<bool()> held_;
    Point start_;
    Point cursor_;
    Point delta_;
};

}  // namespace nv
