#pragma once
// A fresh program in Scripted mode, started up and driven one loop pass at a time.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/app.h"
#include "app/main_loop.h"
#include "app/start_up.h"
#include "tests/support/script_steps.h"

namespace nv::testing_app {

using namespace nv::test;

class AppScenario : public ::testing::Test {
  protected:
    void SetUp() override {
        app = std::make_unique<App>(Mode::Scripted);
        StartUp(*app);
    }

    WindowSystem& Ws() { return *app->ws; }

    // Screen point of (x, y) in a window's client area.
    Point At(WindowId window, int x, int y) {
        const Rect client = Ws().ClientRect(window);
        return {client.x + x, client.y + y};
    }

    // Queues the steps and runs passes until every step was applied and acted on.
    // Answers false when the program ended on the way.
    bool Run(const std::vector<ScriptStep>& steps) {
        Ws().QueueScript(steps);
        while (!Ws().ScriptDone()) {
            if (!RunOnePass(*app)) return false;
        }
        return RunOnePass(*app);
    }

    std::unique_ptr<App> app;
};

}  // namespace nv::testing_app
