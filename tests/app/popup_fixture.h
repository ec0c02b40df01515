#pragma once
// The program with symbol windows whose popup menu a test opens by a right click and answers.
#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "tests/compose/compose_fixture.h"

namespace nv::testing_app {

class PopupScenario : public ComposeScenario {
  protected:
    void SetUp() override {
        ComposeScenario::SetUp();
        DeleteFile(WorkBitmap());
    }
    const std::string& WorkBitmap() { return app->files.workBitmapFile; }
    // A right click in the middle of `symbol`, the menu answered with `item` (nullopt: Esc).
    void Choose(int symbol, std::optional<std::string> item) {
        Ws().QueueMenuAnswer(std::move(item));
        const Point at = Middle(symbol);
        ASSERT_TRUE(RunAndLeave({MoveTo(at), Step(K::RightDown), Step(K::RightUp)}));
    }
    const std::vector<MenuEntry>& LastMenu() { return Ws().PopupMenus().back().entries; }
    Bitmap Shown(int symbol) { return Ws().Surface(WindowOf(symbol)); }
    int Count() { return app->symbols.symbolWindowCount; }
};

}  // namespace nv::testing_app
