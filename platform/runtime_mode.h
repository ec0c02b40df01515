#pragma once
// Inside the platform layer only: the mode the process-wide runtime was started in, for the
// few services that live outside a WindowSystem (launching programs).
#include "platform/window_system.h"

namespace nv {

Mode RuntimeMode();

}  // namespace nv
