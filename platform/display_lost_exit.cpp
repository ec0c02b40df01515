#include "platform/display_lost_exit.h"

#include <cstdio>
#include <cstdlib>

namespace nv {

namespace {

// Plain pointers and flags: static destruction must find nothing here to tear down.
bool gArmed = false;
bool gRegistered = false;
const std::function<void()>* gCleanUp = nullptr;

void EndAfterExitCall() {
    if (!gArmed) return;
    gArmed = false;
    if (gCleanUp && *gCleanUp) {
        try {
            (*gCleanUp)();
        } catch (...) {
        }
    }
    std::fflush(nullptr);
    // The only exit() that reaches here while the runtime lives is the window system's own
    // on a lost display, and that is a failure whatever code it passed.
    std::_Exit(1);
}

}  // namespace

void ArmDisplayLostExit() {
    // Registered once and as late as possible: handlers run in reverse order, so this one runs
    // before the destructors of everything made before the runtime started.
    if (!gRegistered) gRegistered = std::atexit(EndAfterExitCall) == 0;
    gArmed = true;
}

void DisarmDisplayLostExit() { gArmed = false; }

void SetDisplayLostCleanUp(const std::function<void()>* cleanUp) { gCleanUp = cleanUp; }

void ForgetDisplayLostCleanUp(const std::function<void()>* cleanUp) {
    if (gCleanUp == cleanUp) gCleanUp = nullptr;
}

}  // namespace nv
