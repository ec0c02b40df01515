// Test entry point: a fresh per-run data folder and the window system on the offscreen
// platform, so every test program runs without a display.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/window_system.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    std::string home =
        (std::filesystem::temp_directory_path() / ("notavista-test-" + std::to_string(::getpid())))
            .string();
    std::filesystem::create_directories(home);
    ::setenv("NOTAVISTA_HOME", home.c_str(), 1);
    nv::PlatformRuntime runtime(nv::Mode::Scripted, argc, argv);
    int result = RUN_ALL_TESTS();
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
    return result;
}
