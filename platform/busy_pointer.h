#pragma once
#include "platform/window_system.h"

namespace nv {

// The busy pointer over the program for as long as this lives, however the work ends.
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
