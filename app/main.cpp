#include <cstdio>
#include <cstdlib>

#include "app/app.h"
#include "app/main_loop.h"

int main(int argc, char** argv) {
    nv::PlatformRuntime runtime(nv::Mode::Live, argc, argv);
    if (!nv::PlatformRuntime::DisplayAvailable()) {
        std::puts("No display: start it on a virtual display with 'xvfb-run make run'.");
        return 1;
    }
    nv::App app(nv::Mode::Live);
    return nv::RunProgram(app);
}
