#pragma once
#include "platform/window_system.h"

namespace nv {

// The busy pointer over every window for as long as the object lives, whichever way the work
// it covers ends.
class BusyPointer {
  public:
    explicit BusyPointer(WindowSystem& ws) : ws_(ws) { ws_.SetBusy(true); }
    ~BusyPointer() { ws_.SetBusy(false); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

  private:
    WindowSystem& ws_;
};

}  // namespace nv
