// The library windows in the running program: opening, the pointer over the sheet (preview,
// click to recall, drag to scroll), the deletion question, the buttons and the close box.
#include "app/library_window.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/library_commands.h"
#include "app/library_pointer.h"
#include "app/menu_actions.h"
#include "library/library_cell.h"
#include "library/library_reading.h"
#include "library/library_sheet.h"
#include "library/sheet_view.h"
#include "platform/files.h"
#include "resources/deletion_panel.h"
#include "tests/compose/compose_fixture.h"
#include "tests/support/pixel_count.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/test_folder.h"

namespace nv::testing_app {
namespace {

// Menu item numbers of the user and extended library; MenuItemAt maps (424, 40) on the bar to item
// 7.
constexpr int kUserItem = 7;
constexpr int kExtendedItem = 8;

class LibraryWindowScenario : public ComposeScenario {
  protected:
    // Every test starts on an empty data folder of its own.
    void SetUp() override {
        // The variable must be set before the base SetUp runs, so the program set up there keeps
        // its data under this test's own folder.
        environment.Set("NOTAVISTA_HOME", folder.Path() + "/");
        ComposeScenario::SetUp();
    }
    // `count` text symbols registered in `library`; their symbol windows stay.
    void Fill(int count, int library = kUserLibrary) {
        for (int i = 0; i < count; ++i) {
            // Each symbol shows one letter, a to z and round again, so the 25 symbols of the
            // scroll tests are a to y.
            const int symbol =
                MakeText(std::string(1, char('a' + i % 26)), {300, 200}, 0x800000, 0xFFFFFF, 30);
            // Kept in registration order; the recall test compares registered[1] with what cell 1
            // brings back.
            registered.push_back(symbol);
            RegisterInLibrary(*app, symbol, library);
        }
    }
    void Open(int library = kUserLibrary) {
        // Goes through the menu item's action, so each call does whatever choosing the item again
        // does, such as bringing back a window that is already open.
        RunMenuItem(*app, library == kUserLibrary ? kUserItem : kExtendedItem);
    }
    // kNoWindow while that library's window is not open, as the close tests check.
    WindowId Lib(int library = kUserLibrary) { return app->toolWindows[size_t(library)]; }
    LibraryWindowState& State(int library = kUserLibrary) {
        return app->libraries[size_t(library)];
    }
    // The middle of cell `n` on the screen, the sheet scrolled as it is now.
    Point Cell(int n, int library = kUserLibrary) {
        // CellInView gives cell n's corner in the window for the given scroll; the 29 added on
        // each axis is the point the comment above calls the middle.
        const Point at = CellInView(n, State(library).libraryScroll);
        return At(Lib(library), at.x + 29, at.y + 29);
    }
    Bitmap CellShown(int n, int library = kUserLibrary) {
        const Point at = CellInView(n, State(library).libraryScroll);
        // What the window's surface shows right now for cell n, a kCellSize square from that
        // corner.
        return Ws().Surface(Lib(library)).Crop({at.x, at.y, kCellSize, kCellSize});
    }
    // The deletion question's boxes on the screen, the panel where it first shows.
    Point PanelPoint(Rect box, Point moved = {}) {
        const Rect client = Ws().ClientRect(Lib());
        // The panel is centred in the client area; 5 beyond the box's corner lands inside the box,
        // and `moved` follows a panel that has been dragged.
        return {client.x + (client.width - kDeletionPanelWidth) / 2 + box.x + 5 + moved.x,
                client.y + (client.height - kDeletionPanelHeight) / 2 + box.y + 5 + moved.y};
    }
    Script RightClick(Point at) { return Steps(MoveTo(at), Step(K::RightDown), Step(K::RightUp)); }
    int IndexSize() {
        // The tests expect 4 + 16 bytes per entry: 3 entries give 52, 2 give 36; a missing file
        // reads as 0.
        return int(FileSize(LibraryFilesIn(app->files.workFolder, 0).index).value_or(0));
    }
    int Symbols() { return app->symbols.symbolWindowCount; }

    test::TestFolder folder;
    test::ScopedEnvironment environment;
    std::vector<int> registered;
};

TEST_F(LibraryWindowScenario, WithoutAnIndexEitherLibrarySaysHowToBeginIt) {
    for (int library : {kUserLibrary, kExtendedLibrary}) {
        const std::string title = library == kUserLibrary ? "ユーザーズ記号" : "拡張記号";
        const int beeps = Ws().BeepCount();
        Open(library);
        // With no index nothing opens: one beep and a message titled with the library's name.
        EXPECT_EQ(Lib(library), kNoWindow);
        EXPECT_EQ(Ws().BeepCount(), beeps + 1);
        ASSERT_FALSE(Ws().Messages().empty());
        EXPECT_EQ(Ws().Messages().back().title, title);
        EXPECT_EQ(Ws().Messages().back().text,
                  "記号ウィンドウを作成し右ポップアップメニューより 「" + title +
                      "ライブラリーへ登録」 を選択して下さい。");
    }
}

TEST_F(LibraryWindowScenario, OpensCentredOnceAndItsButtonsAndCloseBoxWork) {
    Fill(3);
    Open();
    const WindowId window = Lib();
    ASSERT_NE(window, kNoWindow);
    EXPECT_EQ(Ws().Title(window), "ユーザーズ記号");
    const Rect client = Ws().ClientRect(window);
    const Size screen = Ws().ScreenSize();
    // A 648x336 client area centred on the screen, the halves rounded down by integer division.
    EXPECT_EQ(client, (Rect{(screen.width - 648) / 2, (screen.height - 336) / 2, 648, 336}));
    EXPECT_EQ(State().libraryCount, 3);
    EXPECT_EQ(State().libraryScroll, 0);
    // At scroll 0 cell 1 shows the sheet's pixels from x 74; cell 2 is at x 148 in the
    // registration test, so cells step 74 apart.
    EXPECT_EQ(CellShown(1), State().sheet.Crop({74, 0, kCellSize, kCellSize}));

    Open();  // a second time: the same window
    EXPECT_EQ(Lib(), window);
    // The window's own minimise button; Open afterwards restores the same handle instead of making
    // a window.
    ASSERT_TRUE(Run({Press(State().minimiseButton)}));
    EXPECT_TRUE(Ws().IsMinimised(window));
    Open();
    EXPECT_FALSE(Ws().IsMinimised(window));
    EXPECT_EQ(Lib(), window);

    // After the close button the state holds kNoWindow and the window is gone, so the next Open
    // builds a new one with a different id.
    ASSERT_TRUE(Run({Press(State().closeButton)}));
    EXPECT_EQ(Lib(), kNoWindow);
    EXPECT_FALSE(Ws().Exists(window));
    Open();
    const WindowId fresh = Lib();
    ASSERT_NE(fresh, kNoWindow);
    EXPECT_NE(fresh, window);
    // The frame's close box closes it as 閉じる does: no stale handle is left.
    ASSERT_TRUE(Run({On(K::Close, fresh)}));
    EXPECT_EQ(Lib(), kNoWindow);
    EXPECT_FALSE(Ws().Exists(fresh));
}

// The extended library's buttons are read from its own state, and pressing them acts on its own
// window.
TEST_F(LibraryWindowScenario, TheExtendedLibrarysOwnCodesMinimiseAndClose) {
    Fill(2, kExtendedLibrary);
    Open(kExtendedLibrary);
    const WindowId window = Lib(kExtendedLibrary);
    ASSERT_NE(window, kNoWindow);
    EXPECT_EQ(Ws().Title(window), "拡張記号");
    ASSERT_TRUE(Run({Press(State(kExtendedLibrary).minimiseButton)}));
    EXPECT_TRUE(Ws().IsMinimised(window));
    ASSERT_TRUE(Run({On(K::Close, window)}));
    EXPECT_EQ(Lib(kExtendedLibrary), kNoWindow);
}

TEST_F(LibraryWindowScenario, RestingOnACellLightsItAndShowsItsImageAtTheCellsCorner) {
    Fill(3);
    Open();
    // Called directly instead of resting the pointer, so the feedback is checked without waiting
    // on a timer.
    ShowCellFeedback(*app, kUserLibrary, 1);
    const WindowId preview = app->windows.floatWindow;
    EXPECT_TRUE(Ws().IsVisible(preview));
    const LibraryWindowState& state = State();
    // The preview must show entry 1's picture exactly as it reads back from the library files.
    const std::optional<Bitmap> image = ReadLibraryImage(state.files, state.view, 1);
    ASSERT_TRUE(image);
    EXPECT_EQ(Ws().Surface(preview), *image);
    const Point corner = CellInView(1, 0);
    // The preview's corner is the library client corner plus the cell's corner at scroll 0, and
    // its size is the image's own.
    EXPECT_EQ(Ws().ClientRect(preview),
              (Rect{Ws().ClientRect(Lib()).x + corner.x, Ws().ClientRect(Lib()).y + corner.y,
                    image->Width(), image->Height()}));
    // The ink of cell 1, and no other, is red.
    const Bitmap shown = Ws().Surface(Lib());
    // More than 20 pixels of 0x0000FF in the 54x54 square 2 pixels inside cell 1, and the next
    // check finds the window has none outside it.
    EXPECT_GT(test::CountPixels(shown, {corner.x + 2, corner.y + 2, 54, 54}, 0x0000FF), 20);
    EXPECT_EQ(test::CountPixels(shown, 0x0000FF),
              test::CountPixels(shown, {corner.x + 2, corner.y + 2, 54, 54}, 0x0000FF));
    // The preview lies under the pointer but the pointer still finds the library window.
    EXPECT_EQ(Ws().WindowAt(At(Lib(), corner.x + 3, corner.y + 3)), Lib());
    ClearCellFeedback(*app, kUserLibrary);
    EXPECT_FALSE(Ws().IsVisible(preview));
    // Clearing restores the cell's own sheet pixels.
    EXPECT_EQ(CellShown(1), state.sheet.Crop({74, 0, kCellSize, kCellSize}));
}

TEST_F(LibraryWindowScenario, ThePointerLeavingACellLeavesTheViewExactlyAsItWas) {
    Fill(3);
    Open();
    const Bitmap before = Ws().Surface(Lib());
    // Each Wait gives the resting feedback its chance on a cell before the pointer moves on; (300,
    // 250) is the point the tests move to when leaving the cells.
    ASSERT_TRUE(Run({MoveTo(Cell(1)), Step(K::Wait), MoveTo(Cell(2)), Step(K::Wait),
                     MoveTo(At(Lib(), 300, 250))}));
    // Exact equality with the snapshot, so any light or preview pixel left behind fails.
    EXPECT_EQ(Ws().Surface(Lib()), before);
    EXPECT_FALSE(Ws().IsVisible(app->windows.floatWindow));
}

TEST_F(LibraryWindowScenario, ADamagedEntryShowsNothingAndRecallsNothing) {
    Fill(2);
    Open();
    // Entry 1's picture in the individual images no longer says its own size.
    const std::string images = State().files.images;
    std::vector<uint8_t> bytes = *ReadWholeFile(images);
    // XOR with 0xFF changes the byte two past entry 1's image start whatever it held; the file is
    // rewritten before the feedback is asked for.
    bytes[size_t(State().view.index.entries[1].imageStart) + 2] ^= 0xFF;
    ASSERT_TRUE(WriteFileAtomically(images, bytes));
    ShowCellFeedback(*app, kUserLibrary, 1);
    EXPECT_FALSE(Ws().IsVisible(app->windows.floatWindow));
    // A bad entry lights nothing either.
    EXPECT_EQ(test::CountPixels(Ws().Surface(Lib()), 0x0000FF), 0);
}

TEST_F(LibraryWindowScenario, AClickRecallsTheEntryAsANewSymbolWindow) {
    Fill(3);
    Open();
    const int before = Symbols();
    const int next = app->symbols.nextSymbolIndex;
    // A click with no movement recalls; the drag test shows movement recalling nothing.
    ASSERT_TRUE(Run(Click(Cell(1))));
    ASSERT_EQ(Symbols(), before + 1);
    // The title is kMainTitle followed by the symbol count.
    EXPECT_EQ(Ws().Title(app->windows.main), std::string(kMainTitle) + std::to_string(before + 1));
    const SymbolRecord& original = RecordOf(registered[1]);
    const SymbolRecord& recalled = RecordOf(next);
    // `next` was read before the click, so it is the index the recalled symbol took; its state 1
    // must match the registered symbol's field by field.
    EXPECT_EQ(recalled.states[1].backColor, original.states[1].backColor);
    EXPECT_EQ(recalled.states[1].textColor, original.states[1].textColor);
    EXPECT_EQ(recalled.states[1].data, original.states[1].data);
    EXPECT_EQ(BitmapOf(next), BitmapOf(registered[1]));
    EXPECT_EQ(Placed(next), (Point{224, 88}));
}

TEST_F(LibraryWindowScenario, ADragScrollsByTheMovementAndRecallsNothing) {
    Fill(25);  // four rows: the sheet scrolls 0..74
    Open();
    // A 280-high sheet against the 206 rows kSheetView shows gives a scroll range of 280 - 206 =
    // 74.
    ASSERT_EQ(State().libraryImageHeight, 280);
    const int before = Symbols();
    const Point from = Cell(8);
    ASSERT_TRUE(Run(Drag(from, 0, -10, 3)));
    // A drag upward moves the sheet forward by the distance moved, here to 30, and makes no
    // symbol; the pointer shape returns to the default.
    EXPECT_EQ(State().libraryScroll, 30);
    EXPECT_EQ(Symbols(), before);
    EXPECT_EQ(Ws().PointerShapeOf(Lib()), PointerShape::Default);
    // The view shows the sheet from row 30.
    EXPECT_EQ(Ws().Surface(Lib()).Crop(kSheetView), State().sheet.Crop({0, 30, 576, 206}));

    // Past the top (30 - 40) and straight back: the sheet moves with the first step back.
    ASSERT_TRUE(Run(LeftDrag(from, {{from.x, from.y + 40}, {from.x, from.y + 35}})));
    EXPECT_EQ(State().libraryScroll, 35);
    // To the end (35 + 39) and past it: never beyond 74, and back at once.
    ASSERT_TRUE(Run(LeftDrag(from, {{from.x, from.y - 39}, {from.x, from.y - 45}})));
    EXPECT_EQ(State().libraryScroll, 74);
    ASSERT_TRUE(Run(LeftDrag(from, {{from.x, from.y - 60}, {from.x, from.y - 58}})));
    EXPECT_EQ(State().libraryScroll, 72);
    EXPECT_EQ(Symbols(), before);
}

TEST_F(LibraryWindowScenario, TheWheelScrollsTheSheetWithinItsEnds) {
    Fill(25);
    Open();
    auto wheel = [this](int notches) {
        ScriptStep turn = On(K::Wheel, Lib());
        // The notch count rides in point.y; negative is towards the user.
        turn.point.y = notches;
        return turn;
    };
    const int before = Symbols();
    // Towards the user: the rows below come up, half a row a notch, up to the end.
    ASSERT_TRUE(Run({MoveTo(Cell(0)), wheel(-1), Step(K::Wait)}));
    // One notch from 0 moves 37. Five more would reach 37 + 185 = 222, held at 74; three back from
    // 74 give -37, held at 0.
    EXPECT_EQ(State().libraryScroll, 37);
    // The wheel scrolls with the pointer anywhere in the window, not only over a cell.
    ASSERT_TRUE(Run({MoveTo(At(Lib(), 300, 250)), wheel(-5), Step(K::Wait)}));
    EXPECT_EQ(State().libraryScroll, 74);
    EXPECT_EQ(Ws().Surface(Lib()).Crop(kSheetView), State().sheet.Crop({0, 74, 576, 206}));
    ASSERT_TRUE(Run({wheel(3), Step(K::Wait)}));
    EXPECT_EQ(State().libraryScroll, 0);
    EXPECT_EQ(Symbols(), before);
}

TEST_F(LibraryWindowScenario, AnswersYesAndNoByBoxAndByKey) {
    Fill(3);
    Open();
    // Each case answers one question about cell 0; `deletes` says whether that answer removes the
    // entry.
    const struct {
        Script answer;
        bool deletes;
    } cases[] = {
        {Click(PanelPoint(kDeletionNoBox)), false},
        {KeyTap('N'), false},
        {KeyTap(vk::kEscape), false},
        {Click(PanelPoint(kDeletionYesBox)), true},
        {KeyTap('Y'), true},
    };
    // No, N and Escape leave 3 entries; the yes box and Y take one each, ending at 1.
    int entries = 3;
    for (const auto& c : cases) {
        ASSERT_TRUE(Run(Steps(RightClick(Cell(0)), c.answer, MoveTo(At(Lib(), 300, 250)))));
        if (c.deletes) --entries;
        EXPECT_EQ(State().libraryCount, entries);
        // The index file shrinks 16 bytes with every deletion and stays the same otherwise.
        EXPECT_EQ(IndexSize(), 4 + 16 * entries);
    }
}

TEST_F(LibraryWindowScenario, ADeletionShiftsTheLaterCellsOnScreen) {
    Fill(3);
    Open();
    // Copies taken before the deletion, to be found one cell earlier after it.
    const Bitmap second = CellShown(1), third = CellShown(2);
    ASSERT_TRUE(Run(Steps(RightClick(Cell(0)), KeyTap('Y'), MoveTo(At(Lib(), 300, 250)))));
    // 36 = 4 + 16 * 2.
    EXPECT_EQ(IndexSize(), 36);
    EXPECT_EQ(CellShown(0), second);
    EXPECT_EQ(CellShown(1), third);
    EXPECT_EQ(app->userLibraryCount, 2);
    // What the window shows is what the library now keeps.
    EXPECT_EQ(ReadWholeImage(State().files, 2), State().sheet);
}

TEST_F(LibraryWindowScenario, PressesBesideTheBoxesMoveThePanelOrTheWindow) {
    Fill(3);
    Open();
    const Rect window = Ws().ClientRect(Lib());
    // The panel dragged by (30, 10) and then answered in its moved yes box.
    const Point onPanel = PanelPoint({20, 60, 1, 1});
    // The yes box is clicked at its place after the panel moved by (30, 10), so the deletion goes
    // through: 3 entries become 2.
    ASSERT_TRUE(
        Run(Steps(RightClick(Cell(0)), LeftDrag(onPanel, {{onPanel.x + 30, onPanel.y + 10}}),
                  Click(PanelPoint(kDeletionYesBox, {30, 10})), MoveTo(At(Lib(), 300, 250)))));
    EXPECT_EQ(State().libraryCount, 2);
    // A press on the library window beside the panel moves the window; the question stays.
    const Point onWindow = At(Lib(), 20, 20);
    // While the second question is up, a drag at (20, 20) in the library window moves the window
    // by (15, 5); N then declines, so 2 entries stay.
    ASSERT_TRUE(Run(Steps(RightClick(Cell(0)),
                          LeftDrag(onWindow, {{onWindow.x + 15, onWindow.y + 5}}), KeyTap('N'))));
    EXPECT_EQ(State().libraryCount, 2);
    const Rect moved = Ws().ClientRect(Lib());
    EXPECT_EQ((Point{moved.x, moved.y}), (Point{window.x + 15, window.y + 5}));
}

TEST_F(LibraryWindowScenario, TheExtendedLibraryOffersNoDeletion) {
    Fill(2, kExtendedLibrary);
    Open(kExtendedLibrary);
    // Y after a right click deletes nothing here; the count stays at 2.
    ASSERT_TRUE(Run(Steps(RightClick(Cell(0, kExtendedLibrary)), KeyTap('Y'))));
    EXPECT_EQ(State(kExtendedLibrary).libraryCount, 2);
}

TEST_F(LibraryWindowScenario, TheLastDeletionClosesTheWindowAndEmptiesTheMenuFace) {
    Fill(1);
    Open();
    // At x 424 this rectangle lies on item 7, the user library item.
    const Rect face = {424, 34, 55, 44};
    ASSERT_NE(Ws().Surface(app->windows.menuBar).Crop(face), app->pictures.menuFaces[0]);
    ASSERT_TRUE(Run(Steps(RightClick(Cell(0)), KeyTap('Y'))));
    EXPECT_EQ(Lib(), kNoWindow);
    EXPECT_EQ(app->userLibraryCount, 0);
    // The state's file names may be empty once the window is closed, so the check falls back to
    // the path IndexSize reads; either way the index must be gone.
    EXPECT_FALSE(FileExists(State().files.index.empty()
                                ? LibraryFilesIn(app->files.workFolder, 0).index
                                : State().files.index));
    // With no entries left the face shows menuFaces[0] again.
    EXPECT_EQ(Ws().Surface(app->windows.menuBar).Crop(face), app->pictures.menuFaces[0]);
}

TEST_F(LibraryWindowScenario, ADeletionThatShortensTheSheetBringsTheScrollBackInside) {
    Fill(25);
    Open();
    // An upward drag of 74 from cell 8 takes the scroll to its end.
    ASSERT_TRUE(Run(Drag(Cell(8), 0, -74)));
    ASSERT_EQ(State().libraryScroll, 74);
    ASSERT_TRUE(Run(Steps(RightClick(Cell(24)), KeyTap('Y'))));
    EXPECT_EQ(State().libraryCount, 24);
    // 24 entries make a sheet of 206, the view's own height, so the only scroll left is 0 and the
    // old 74 is pulled back to it.
    EXPECT_EQ(State().libraryImageHeight, 206);
    EXPECT_EQ(State().libraryScroll, 0);
    EXPECT_EQ(Ws().Surface(Lib()).Crop(kSheetView), State().sheet);
}

TEST_F(LibraryWindowScenario, ClosingTheMainWindowDuringTheQuestionAnswersNo) {
    Fill(2);
    Open();
    // Run returns false because closing the main window ends the program; the Y is never acted on,
    // so the index keeps both entries (36 bytes).
    EXPECT_FALSE(Run(Steps(RightClick(Cell(0)), On(K::Close, app->windows.main), KeyTap('Y'))));
    EXPECT_EQ(IndexSize(), 4 + 16 * 2);
}

TEST_F(LibraryWindowScenario, ARegistrationWhileTheWindowIsOpenShowsAtOnce) {
    Fill(2);
    Open();
    // The new entry shows in the open window straight away, as cell 2 at sheet x 148.
    Fill(1);
    EXPECT_EQ(State().libraryCount, 3);
    EXPECT_EQ(CellShown(2), State().sheet.Crop({148, 0, kCellSize, kCellSize}));
    EXPECT_NE(test::CountInk(CellShown(2), 0xFFFFFF), 0);
}

}  // namespace
}  // namespace nv::testing_app
