// 回転 from a symbol's popup menu: the angle typed on the rotation page turns the picture kept
// from before the first turn; 回転前の状態に戻す gives the symbol back as it was; a turned symbol
// stays turned when it is stretched or saved and opened again.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/symbol_commands.h"
#include "compose/border_zone.h"
#include "compose/stretch_symbol.h"
#include "compose/turn_picture.h"
#include "imageio/restore_stored_symbol.h"
#include "imageio/stored_symbol.h"
#include "palettes/popup_items.h"
#include "platform/files.h"
#include "tests/compose/compose_fixture.h"

namespace nv::testing_app {
namespace {

using namespace popup_item;

class Rotation : public ComposeScenario {
  protected:
    void Command(std::string_view item, int symbol) { RunSymbolCommand(*app, item, symbol); }
    void Turn(int symbol, const std::string& typed) {
        Command(kRotate, symbol);
        ASSERT_TRUE(Run({Type(app->windows.edit2, typed), Press(app->windows.button3)}));
    }
    // A 40 x 20 frame with a cross and a dot that shows which way it went.
    int MakeMarkedImage(Point at) {
        Bitmap picture(40, 20, 0xFFFFFF);
        for (Rect r : {Rect{0, 0, 40, 1}, Rect{0, 19, 40, 1}, Rect{0, 0, 1, 20}, Rect{39, 0, 1, 20},
                       Rect{0, 10, 40, 1}, Rect{20, 0, 1, 20}, Rect{3, 3, 2, 2}})
            picture.FillRect(r, 0x000000);
        return MakeImage(picture, at);
    }
};

TEST_F(Rotation, TheTypedAngleAddsUpAndTurnsTheKeptPicture) {
    struct Case {
        std::vector<std::string> typed;
        int16_t angle;
        bool kept;    // a snapshot was taken
        int turning;  // of the original picture, as shown afterwards
    };
    const Case cases[] = {
        {{"-90"}, -90, true, 270},  {{"-90", "90"}, 0, true, 0}, {{"90", "270"}, 0, true, 0},
        {{"360"}, 0, true, 0},      {{"725"}, 5, true, 5},       {{"30", "30"}, 60, true, 60},
        {{""}, 0, false, 0},        {{"0"}, 0, false, 0},        {{"abc"}, 0, false, 0},
        {{"1e12"}, 280, true, 280}, {{"45", ""}, 45, true, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.typed));
        const int symbol = MakeText("Fg", {300, 200});
        const Bitmap original = BitmapOf(symbol);
        const Rect window = Screen(symbol);
        const int beeps = Ws().BeepCount();
        for (const std::string& typed : c.typed) Turn(symbol, typed);
        const SymbolRecord& r = RecordOf(symbol);
        EXPECT_EQ(r.rotationAngle, c.angle);
        EXPECT_EQ(r.hasImage, c.kept ? -1 : 0);
        EXPECT_EQ(r.snapshot, c.kept ? original : Bitmap());
        EXPECT_EQ(BitmapOf(symbol), TurnPicture(original, c.turning, 0xFFFFFF));
        EXPECT_EQ(Ws().BeepCount(), beeps);
        EXPECT_TRUE(Ws().Messages().empty());
        // The window keeps its top-left and frames the turned picture.
        EXPECT_EQ(Screen(symbol).x, window.x);
        EXPECT_EQ(Screen(symbol).y, window.y);
        EXPECT_EQ(r.states[0].bitmapWidth, BitmapOf(symbol).Width());
        EXPECT_EQ(r.states[0].WindowWidth(), Screen(symbol).width);
        EXPECT_EQ(r.states[0].WindowHeight(), Screen(symbol).height);
        if (c.turning == 0) {
            EXPECT_EQ(Screen(symbol), window);
        }
        Command(kDeleteWindow, symbol);
    }
}

TEST_F(Rotation, AQuarterTurnPutsTheTopRowInTheRightColumn) {
    const int image = MakeMarkedImage({300, 200});
    Turn(image, "90");
    const Bitmap& shown = BitmapOf(image);
    ASSERT_EQ(shown.Dimensions(), (Size{20, 40}));
    for (int y = 0; y < 40; ++y) EXPECT_EQ(shown.Pixel(19, y), 0x000000u) << y;
    // The dot near the top-left corner went to the top-right.
    EXPECT_EQ(shown.Pixel(15, 3), 0x000000u);
    EXPECT_EQ(shown.Pixel(3, 3), 0xFFFFFFu);
    // The surface of the window shows it.
    EXPECT_EQ(Ws().Surface(WindowOf(image)).Pixel(15, 3), 0x000000u);
}

TEST_F(Rotation, RevertingGivesBackTheSymbolAsItWasBeforeTheFirstTurn) {
    const int image = MakeMarkedImage({300, 200});
    const SymbolState base = RecordOf(image).states[1];
    const Bitmap before = BitmapOf(image);
    const Rect window = Screen(image);
    Turn(image, "30");
    Command(kAnySize, image);
    EXPECT_EQ(RecordOf(image).states[1].stretchMode, 1);
    Turn(image, "15");
    ASSERT_EQ(app->page.pageKind, page::kRotation);
    Command(kRevertRotation, image);
    const SymbolRecord& r = RecordOf(image);
    EXPECT_EQ(r.hasImage, 0);
    EXPECT_EQ(r.rotationAngle, 0);
    EXPECT_TRUE(r.snapshot.Empty());
    EXPECT_EQ(r.snapshotWidth, 0);
    EXPECT_EQ(r.states[2], SymbolState());
    EXPECT_EQ(r.states[1], base);  // the stretch setting went back too
    EXPECT_EQ(BitmapOf(image), before);
    EXPECT_EQ(Screen(image), window);
    // The rotation page no longer belongs to it.
    EXPECT_NE(app->page.pageKind, page::kRotation);
    EXPECT_EQ(app->valuePages.symbols[size_t(ValuePage::Rotation)], 0);
    // Reverting a symbol never turned changes nothing.
    const SymbolRecord again = r;
    Command(kRevertRotation, image);
    EXPECT_EQ(RecordOf(image), again);
}

TEST_F(Rotation, AStretchedTurnedSymbolStaysTurned) {
    const int image = MakeMarkedImage({300, 200});
    Turn(image, "90");
    const Rect s = Screen(image);
    ASSERT_TRUE(RunAndLeave(Drag({s.Right() - 1, s.Bottom() - 1}, 1, 1, 10)));
    const SymbolRecord& r = RecordOf(image);
    EXPECT_EQ(r.hasImage, -1);
    EXPECT_EQ(r.rotationAngle, 90);
    // Built upright at 50 x 25 and turned again: the frame's 25 x 50.
    EXPECT_EQ(r.snapshot.Dimensions(), (Size{50, 25}));
    EXPECT_EQ(BitmapOf(image), TurnPicture(r.snapshot, 90, 0xFFFFFF));
    EXPECT_EQ(BitmapOf(image).Dimensions(), (Size{25, 50}));
    EXPECT_EQ(Screen(image).x, s.x);
    EXPECT_EQ(Screen(image).y, s.y);
}

TEST_F(Rotation, ATurnedSymbolIsOpenedAgainTurnedAndCanStillBeReverted) {
    const int symbol = MakeText("Fg", {300, 200});
    const Bitmap upright = BitmapOf(symbol);
    Turn(symbol, "30");
    const Bitmap turned = BitmapOf(symbol);
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("nv_turned_" + std::to_string(getpid()) + ".sym");
    std::filesystem::remove(file);
    ASSERT_TRUE(WriteStoredSymbol(file.string(), RecordOf(symbol)));
    const std::optional<std::vector<uint8_t>> bytes = ReadWholeFile(file.string());
    std::filesystem::remove(file);
    ASSERT_TRUE(bytes);
    StoredSymbolRead read = ReadStoredSymbol(*bytes);
    ASSERT_TRUE(read.symbol) << read.error;
    EXPECT_EQ(read.end, bytes->size());
    const std::optional<int> restored = RestoreStoredSymbol(app->symbols, std::move(*read.symbol));
    ASSERT_TRUE(restored);
    const SymbolRecord& r = RecordOf(*restored);
    EXPECT_EQ(r.rotationAngle, 30);
    EXPECT_EQ(r.hasImage, -1);
    EXPECT_EQ(r.snapshot, upright);
    EXPECT_EQ(BitmapOf(*restored), turned);
    EXPECT_EQ(Screen(*restored).width, Screen(symbol).width);
    Command(kRevertRotation, *restored);
    EXPECT_EQ(BitmapOf(*restored), upright);
    EXPECT_EQ(RecordOf(*restored).states[1], RecordOf(symbol).states[2]);
}

}  // namespace
}  // namespace nv::testing_app
