/*
 * Drives the running program through AppScenario's scripted window system to check its main loop:
 * relayout on resize, Enter in the first input box with and without an input-method conversion,
 * the status bar following the pointer, and how the program ends. Run feeds a script of steps and
 * returns false when the program ends during it; RunOnePass runs one pass of the loop and returns
 * false once it has ended. The ProgramEnd cases write the three scratch work files first and then
 * expect every one gone, the loop stopped and a given exit code.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include "app/exit_program.h"
#include "app/status_bar.h"
#include "platform/files.h"
#include "tests/app/app_fixture.h"

namespace nv::testing_app {
namespace {

using K = ScriptStep::Kind;
using MainLoop = AppScenario;

// The status bar handle survives a minimise and a restore to the same size, so no layout was
// redone.
TEST_F(MainLoop, MinimiseAndRestoreToTheSameSizeDoNoLayout) {
    const WindowId bar = app->windows.statusBar;
    ASSERT_TRUE(Run({On(K::Minimise, app->windows.main)}));
    EXPECT_EQ(app->windows.statusBar, bar);
    ASSERT_TRUE(Run({On(K::Restore, app->windows.main)}));
    EXPECT_EQ(app->windows.statusBar, bar);
    EXPECT_EQ(app->loop.dispatchedCode, 1);
}

TEST_F(MainLoop, ResizingLaysTheWindowOutAgain) {
    const WindowId bar = app->windows.statusBar;
    ASSERT_TRUE(Run({Resize(app->windows.main, 900, 600)}));
    // A new size rebuilds the status bar: the old window is destroyed and the new one ends at the
    // main window's bottom edge.
    EXPECT_NE(app->windows.statusBar, bar);
    EXPECT_FALSE(Ws().Exists(bar));
    EXPECT_EQ(Ws().ClientRect(app->windows.statusBar).Bottom(),
              Ws().ClientRect(app->windows.main).Bottom());
    // The panel takes the height left below the top 80 rows and above the status bar: 600 - 80 -
    // kStatusBarHeight.
    EXPECT_EQ(Ws().ClientRect(app->windows.panel).height, 600 - 80 - kStatusBarHeight);
    EXPECT_EQ(Ws().ReadPixel(app->windows.main, 216 + 8 * 80, 80 + 8 * 60), 0xC3C7C9u);
}

class InputBoxEnter : public AppScenario {
  protected:
    void SetUp() override {
        AppScenario::SetUp();
        // The first input box holds "x" and has the pointer over it, so it takes the keyboard
        // focus that every test here starts from.
        ASSERT_TRUE(
            Run({On(K::SetText, app->windows.edit1, "x"), MoveTo(At(app->windows.edit1, 10, 10))}));
        ASSERT_EQ(Ws().FocusWindow(), app->windows.edit1);
    }
    std::vector<ScriptStep> Enter() { return KeyTap(vk::kReturn); }
    // An input-method conversion confirmed by Enter: composition text, Enter down, composition
    // cleared, Enter up.
    std::vector<ScriptStep> ConfirmingEnter() {
        return {On(K::Compose, app->windows.edit1, "えっくす"), Key(K::KeyDown, vk::kReturn),
                On(K::Compose, app->windows.edit1, ""), Key(K::KeyUp, vk::kReturn)};
    }
    std::string Title() { return Ws().Title(app->windows.main); }
};

TEST_F(InputBoxEnter, PlainEnterMakesASymbol) {
    ASSERT_TRUE(Run(Enter()));
    EXPECT_EQ(SymbolWindowCount(app->symbols), 1);
    EXPECT_EQ(Title(), "Sigilcraft  メインウィンドウ  記号ウィンドウ数＝1");
    // Focus goes back to the input box after the symbol is made.
    EXPECT_EQ(Ws().FocusWindow(), app->windows.edit1);
}

TEST_F(InputBoxEnter, EnterThatConfirmsAConversionMakesNothingAndTheNextOneDoes) {
    ASSERT_TRUE(Run(ConfirmingEnter()));
    EXPECT_EQ(SymbolWindowCount(app->symbols), 0);
    // The Enter that confirmed a conversion makes nothing and sets imeEnterPending; the next plain
    // Enter makes the symbol and clears it.
    EXPECT_TRUE(app->loop.imeEnterPending);
    ASSERT_TRUE(Run(Enter()));
    EXPECT_EQ(SymbolWindowCount(app->symbols), 1);
    EXPECT_FALSE(app->loop.imeEnterPending);
}

TEST_F(InputBoxEnter, TwoConversionsInARowMakeNoSymbol) {
    ASSERT_TRUE(Run(ConfirmingEnter()));
    // A second confirming Enter also makes nothing, so the pending flag never turns a conversion's
    // Enter into a symbol.
    ASSERT_TRUE(Run(ConfirmingEnter()));
    EXPECT_EQ(SymbolWindowCount(app->symbols), 0);
    EXPECT_EQ(Title(), "Sigilcraft  メインウィンドウ  記号ウィンドウ数＝0");
}

TEST_F(InputBoxEnter, EnterWithTheFocusElsewhereMakesNothing) {
    Ws().SetFocus(app->windows.main);
    // Enter reaches the main window, not the input box, and no symbol is made.
    ASSERT_TRUE(Run(Steps(MoveTo(At(app->windows.main, 600, 300)), KeyTap(vk::kReturn))));
    EXPECT_EQ(SymbolWindowCount(app->symbols), 0);
}

TEST_F(MainLoop, StatusBarDescribesTheSymbolUnderThePointerAndClearsOverTheWorkArea) {
    const auto index = NewTextSymbol(app->symbols, "x");
    ASSERT_TRUE(index.has_value());
    const WindowId window = app->symbols.Slot(*index).window;
    ASSERT_TRUE(Run({MoveTo(At(window, 2, 2))}));
    // Resting over a symbol window makes it curSym and fills the status texts from
    // SymbolStatusTexts, the first of them not empty.
    EXPECT_EQ(app->symbols.curSym, *index);
    EXPECT_EQ(app->status.texts, SymbolStatusTexts(app->symbols, *index));
    EXPECT_FALSE(app->status.texts[0].empty());
    ASSERT_TRUE(Run({MoveTo(At(app->windows.main, 700, 500))}));
    // Over the work area all five texts are empty again.
    EXPECT_EQ(app->status.texts, (std::array<std::string, 5>{}));
}

class ProgramEnd : public AppScenario {
  protected:
    std::vector<std::string> ScratchFiles() {
        return {app->files.workBitmapFile, app->files.workOleFile, app->files.workSymbolFile};
    }
    void WriteScratchFiles() {
        // Each file is created with some content, so its removal at the end can be seen.
        for (const std::string& file : ScratchFiles()) std::ofstream(file) << "scratch";
    }
    void ExpectEnded() {
        // After the end one more pass returns false, the loop is no longer running and no scratch
        // file remains.
        EXPECT_FALSE(RunOnePass(*app));
        EXPECT_FALSE(app->loop.running);
        for (const std::string& file : ScratchFiles()) EXPECT_FALSE(FileExists(file)) << file;
    }
};

TEST_F(ProgramEnd, ClosingTheMainWindowRemovesScratchFilesWithoutAsking) {
    WriteScratchFiles();
    ASSERT_TRUE(NewTextSymbol(app->symbols, "x").has_value());
    Run({On(K::Close, app->windows.main)});
    ExpectEnded();
    // Closing with a symbol window still open ends without any question.
    EXPECT_TRUE(Ws().Messages().empty());
    EXPECT_EQ(app->loop.exitCode, 0);
}

// SIGTERM or the desktop logging out: the same clean end as the close box, while the user is
// still holding Enter in the input box (a loop waiting for its release must not keep it).
TEST_F(ProgramEnd, TheSessionsEndRemovesScratchFilesAndEndsWithoutError) {
    WriteScratchFiles();
    std::vector<ScriptStep> steps = {On(K::SetText, app->windows.edit1, "x"),
                                     Key(K::KeyDown, vk::kReturn), Step(K::EndSession)};
    // Fifty Waits after the Enter down: a key never released, so the script outlasts the program.
    steps.resize(steps.size() + 50, Step(K::Wait));  // the user never lets go
    Ws().QueueScript(steps);
    // At most 10 passes, stopping as soon as one returns false.
    for (int pass = 0; pass < 10 && RunOnePass(*app); ++pass) {
    }
    // Script steps are left over, so the program ended on the session end without waiting for
    // Enter to come up.
    EXPECT_FALSE(Ws().ScriptDone());
    ExpectEnded();
    EXPECT_TRUE(Ws().Messages().empty());
    EXPECT_EQ(app->loop.exitCode, 0);
}

TEST_F(ProgramEnd, MissingScratchFilesAreSkipped) {
    std::ofstream(app->files.workOleFile) << "only this one";
    Run({On(K::Close, app->windows.main)});
    ExpectEnded();
}

// Each case throws from the symbol count callback and must end the program with an error message
// of its own.
TEST_F(ProgramEnd, AnErrorInsideAPassIsReportedAndEndsTheProgram) {
    struct Case {
        std::function<void(int)> failure;
        std::string text;
    };
    const Case cases[] = {
        {[](int) { throw std::runtime_error("broken"); },
         "不正な操作を行ったのでプログラムを終了します。"},
        {[](int) { throw std::bad_alloc(); }, "メモリー不足の為、プログラムを終了します。"},
    };
    for (const Case& c : cases) {
        // SetUp again gives each case a fresh program, since the one before has ended.
        SetUp();
        WriteScratchFiles();
        // The callback runs when the symbol count changes, so making a symbol throws inside that
        // pass.
        app->symbols.host.onCountChanged = c.failure;
        // The click at (760, 40) is the green arrow, which makes a symbol from the "x" in the
        // input box.
        ASSERT_TRUE(Run(Steps(On(K::SetText, app->windows.edit1, "x"),
                              Click(At(app->windows.menuBar, 760, 40)))) == false);
        // Exactly one message, titled ":Bug", with the text for that kind of error, and one beep.
        ASSERT_EQ(Ws().Messages().size(), 1u);
        EXPECT_EQ(Ws().Messages()[0].title, ":Bug");
        EXPECT_EQ(Ws().Messages()[0].text, c.text);
        EXPECT_EQ(Ws().BeepCount(), 1);
        ExpectEnded();
        // An error end gives exit code 1, where a normal close gives 0.
        EXPECT_EQ(app->loop.exitCode, 1);
    }
}

}  // namespace
}  // namespace nv::testing_app
