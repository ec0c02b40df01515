// F8 capture: two presses of F8 mark the corners of a rectangle of the screen, which becomes an
// image symbol; over another program's window the main window gets out of the way meanwhile.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/capture_screen_region.h"
#include "platform/files.h"
#include "symbols/record_building.h"
#include "tests/compose/compose_fixture.h"

namespace nv::testing_app {
namespace {

constexpr Colour kBlack = 0x000000;
constexpr Colour kWhite = 0xFFFFFF;

class Capture : public ComposeScenario {
  protected:
    void SetUp() override {
        ComposeScenario::SetUp();
        // The main window made smaller, so that another program's window fits beside it on the
        // offscreen screen.
        ASSERT_TRUE(Run({Resize(app->windows.main, 500, 400)}));
        mainFrame = Ws().FrameRect(app->windows.main);
        screen = Ws().ScreenSize();
        // A white 300 x 250 window of another program reaching 100 pixels under the main
        // window's right edge, with a black 80 x 60 block half under it.
        foreign = {mainFrame.Right() - 100, mainFrame.y + 100, 300, 250};
        ASSERT_LE(foreign.Right(), screen.width);
        Bitmap picture(300, 250, kWhite);
        block = {foreign.x + 60, foreign.y + 100, 80, 60};
        picture.FillRect({60, 100, 80, 60}, kBlack);
        Ws().AddForeignWindow(foreign, picture);
    }
    // F8 tapped at `at`.
    static std::vector<ScriptStep> F8At(Point at) {
        return {MoveTo(at), Key(K::KeyDown, vk::kF8), Key(K::KeyUp, vk::kF8)};
    }
    // F8 at `first`, then `between`, then F8 at `second`.
    bool Capture2(Point first, Point second, std::vector<ScriptStep> between = {}) {
        std::vector<ScriptStep> steps = F8At(first);
        steps.insert(steps.end(), between.begin(), between.end());
        for (const ScriptStep& step : F8At(second)) steps.push_back(step);
        return Run(steps);
    }
    int Made() { return app->symbols.nextSymbolIndex - 1; }
    std::string NextName() {
        return GeneratedSymbolName("Image", app->symbols.host.dateYYMMDD,
                                   app->symbols.symbolNameSerial);
    }
    std::vector<std::string> Titles() {
        std::vector<std::string> titles;
        for (const RecordedMessage& m : Ws().Messages()) titles.push_back(m.title);
        return titles;
    }
    Rect mainFrame, foreign, block;
    Size screen;
};

TEST_F(Capture, CornersOverAnotherProgramGiveItsPixelsWithTheMainWindowOutOfTheWay) {
    const int before = app->symbols.nextSymbolIndex;
    const std::string name = NextName();
    // Bottom-right first, just outside the block; the top-left corner lies under the main
    // window, which is minimised by then.
    ASSERT_FALSE(mainFrame.Contains({block.Right(), block.Bottom()}));
    ASSERT_TRUE(mainFrame.Contains({block.x - 1, block.y - 1}));
    ASSERT_TRUE(Capture2({block.Right(), block.Bottom()}, {block.x - 1, block.y - 1}));
    ASSERT_EQ(Ws().Messages().size(), 1u);
    EXPECT_EQ(Ws().Messages()[0].title, "催促");
    EXPECT_EQ(Ws().Messages()[0].text,
              "もう一度F8キーを押して下さい。ESCを押すとキャンセルします。");
    EXPECT_EQ(Ws().BeepCount(), 1);
    ASSERT_EQ(app->symbols.nextSymbolIndex, before + 1);
    const SymbolRecord& r = RecordOf(Made());
    EXPECT_EQ(r.kind, kKindImage);
    EXPECT_EQ(r.symbolName, name + ".bmp");  // named after the hand-over file, as any picture
    EXPECT_EQ(BitmapOf(Made()), Bitmap(80, 60, kBlack));
    const std::optional<ElementHeader> header = ElementHeaderAt(r.states[1].data, 0);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->sourceKind, kSourceCapture);
    EXPECT_FALSE(Ws().IsMinimised(app->windows.main));
    // The hand-over file is gone once loaded.
    EXPECT_FALSE(FileExists(UserDataFolder() + name + ".bmp"));
}

TEST_F(Capture, EscSizesAndTheMainWindowBetweenThePresses) {
    struct Case {
        const char* what;
        Point first, second;  // relative to the block's top-left
        bool esc;
        std::vector<std::string> titles;
        std::string text;  // of the last message
        bool minimisedAfter;
        Size made;  // 0 x 0: nothing made
    };
    const Case cases[] = {
        {"Esc", {5, 5}, {30, 30}, true, {"催促"}, "", true, {}},
        {"one point",
         {5, 5},
         {5, 5},
         false,
         {"催促", "大きさ不足"},
         "指定された大きさは 1 x 1 です。\r８ x ８以上の大きさを指定して下さい。",
         false,
         {}},
        {"7 x 8",
         {5, 5},
         {11, 12},
         false,
         {"催促", "大きさ不足"},
         "指定された大きさは 7 x 8 です。\r８ x ８以上の大きさを指定して下さい。",
         false,
         {}},
        {"8 x 8", {5, 5}, {12, 12}, false, {"催促"}, "", false, {8, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        const int before = app->symbols.nextSymbolIndex;
        const int serial = app->symbols.symbolNameSerial;
        const Point first{block.Right() - 1 - c.first.x, block.Bottom() - 1 - c.first.y};
        const Point second{block.Right() - 1 - c.second.x, block.Bottom() - 1 - c.second.y};
        std::vector<ScriptStep> steps = F8At(first);
        steps.push_back(Step(K::Wait));
        if (c.esc)
            for (K kind : {K::KeyDown, K::KeyUp}) steps.push_back(Key(kind, vk::kEscape));
        else
            for (const ScriptStep& step : F8At(second)) steps.push_back(step);
        ASSERT_TRUE(Run(steps));
        EXPECT_EQ(Titles(), c.titles);
        if (!c.text.empty()) {
            EXPECT_EQ(Ws().Messages().back().text, c.text);
        }
        EXPECT_EQ(Ws().IsMinimised(app->windows.main), c.minimisedAfter);
        const bool made = c.made.width > 0;
        EXPECT_EQ(app->symbols.nextSymbolIndex, before + (made ? 1 : 0));
        EXPECT_EQ(app->symbols.symbolNameSerial, serial + (made ? 1 : 0));
        if (made) {
            EXPECT_EQ(BitmapOf(Made()), Bitmap(c.made.width, c.made.height, kBlack));
        }
    }
}

TEST_F(Capture, AWaitForTheSecondCornerOverAnotherProgramHasTheMainWindowMinimised) {
    const Point first{block.Right(), block.Bottom()};
    Ws().QueueScript(F8At(first));
    // The pass sees F8; the capture runs the rest of the script itself, and ends it without a
    // second corner as the script runs out.
    while (!Ws().ScriptDone()) RunOnePass(*app);
    RunOnePass(*app);
    EXPECT_EQ(Titles(), std::vector<std::string>{"催促"});
    EXPECT_TRUE(Ws().IsMinimised(app->windows.main));
}

TEST_F(Capture, OverASymbolWindowTheMainWindowIsTheTargetAndStays) {
    const int symbol = MakeImage(
        [] {
            Bitmap picture(20, 20, kWhite);
            picture.FillRect({0, 0, 20, 20}, 0x0000FF);
            return picture;
        }(),
        {300, 200});
    const Rect s = Screen(symbol);
    const int before = app->symbols.nextSymbolIndex;
    // From inside the symbol to the work area beside it: the red square and the grid.
    ASSERT_TRUE(Capture2({s.x + 5, s.y + 5}, {s.Right() + 30, s.Bottom() + 30}));
    EXPECT_EQ(Titles(), std::vector<std::string>{"催促"}) << Ws().Messages().back().text;
    EXPECT_FALSE(Ws().IsMinimised(app->windows.main));
    ASSERT_EQ(app->symbols.nextSymbolIndex, before + 1);
    // The work area's greys count as white: what is left is the red part of the square.
    EXPECT_EQ(BitmapOf(Made()), Bitmap(15, 15, 0x0000FF));

    // Empty work area only: nothing but background.
    ASSERT_TRUE(Capture2({s.Right() + 40, s.y}, {s.Right() + 80, s.y + 40}));
    EXPECT_EQ(app->symbols.nextSymbolIndex, before + 1);
    ASSERT_EQ(Ws().Messages().size(), 3u);
    EXPECT_EQ(Ws().Messages()[2].title, "失敗");
    EXPECT_EQ(Ws().Messages()[2].text, "データの読み取りに失敗しました。");
}

TEST_F(Capture, OutsideTheTargetThePictureIsLightGrey) {
    // From inside the foreign window past its right edge, off any window.
    const Point inside{foreign.Right() - 20, foreign.y + 20};
    const Point outside{foreign.Right() + 19, foreign.y + 39};
    ASSERT_TRUE(Capture2(inside, outside));
    const Bitmap& shown = BitmapOf(Made());
    ASSERT_EQ(shown.Dimensions(), (Size{20, 20}));  // the white part is cropped away
    EXPECT_EQ(shown, Bitmap(20, 20, kCaptureGround));
}

TEST_F(Capture, AFailedGrabOrAnOldFileThatCannotGoMakesNothing) {
    for (const bool grabFails : {true, false}) {
        SCOPED_TRACE(grabFails ? "grab" : "old file");
        SetUp();
        const int before = app->symbols.nextSymbolIndex;
        const int serial = app->symbols.symbolNameSerial;
        const std::string handOver = UserDataFolder() + NextName() + ".bmp";
        if (grabFails) {
            Ws().FailNextGrab();
        } else {
            // Something of that name that cannot be removed: a folder with a file in it.
            std::filesystem::create_directories(handOver);
            std::ofstream(handOver + "/keep") << "x";
        }
        ASSERT_TRUE(Capture2({block.Right(), block.Bottom()}, {block.x - 1, block.y - 1}));
        EXPECT_EQ(Titles(), (std::vector<std::string>{"催促", "失敗"}));
        EXPECT_EQ(Ws().Messages().back().text, "画像作成に失敗しました。");
        EXPECT_EQ(Ws().BeepCount(), 2);
        EXPECT_EQ(app->symbols.nextSymbolIndex, before);
        EXPECT_EQ(app->symbols.symbolNameSerial, serial);
        EXPECT_FALSE(Ws().IsMinimised(app->windows.main));
        if (grabFails) {
            EXPECT_FALSE(std::filesystem::exists(handOver));
        }
        std::filesystem::remove_all(handOver);
    }
}

}  // namespace
}  // namespace nv::testing_app
