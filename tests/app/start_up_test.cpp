/*
 * Starts the app through the shared scenario fixture and checks its first screen: the main title
 * with its symbol-window count, the introduction page in the panel, which windows are shown, and
 * where the panel, value box, grid and status bar sit. It also checks the menu-bar picture, the
 * work folder and its scratch file names, and how the user library's index file sets the count
 * that picks a menu face. The two library tests write files in the user data folder and remove
 * them again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/layout.h"
#include "app/menu_bar.h"
#include "app/status_bar.h"
#include "platform/files.h"
#include "resources/panel_pictures.h"
#include "tests/app/app_fixture.h"

namespace nv::testing_app {
namespace {

using StartUpTest = AppScenario;

// The introduction's rendered height is a top offset of 10 plus 18 lines of 18 pixels each. The
// panel sits flush left under an 80-pixel strip, and the first value box is 468 right of and 9
// below the menu bar's top-left.
TEST_F(StartUpTest, TitleCountsNoSymbolWindowsAndPanelShowsTheIntroduction) {
    EXPECT_EQ(Ws().Title(app->windows.main), "Sigilcraft  メインウィンドウ  記号ウィンドウ数＝0");
    EXPECT_EQ(app->page.pageKind, 0);
    EXPECT_EQ(app->page.pageTitle, "は  じ  め  に");
    EXPECT_EQ(app->page.renderedHeight, 10 + 18 * 18);
    EXPECT_TRUE(Ws().IsVisible(app->windows.main));
    EXPECT_FALSE(Ws().IsVisible(app->windows.canvas));
    EXPECT_FALSE(Ws().IsVisible(app->windows.edit2));
    EXPECT_EQ(Ws().ClientRect(app->windows.panel).x - Ws().ClientRect(app->windows.main).x, 0);
    EXPECT_EQ(Ws().ClientRect(app->windows.panel).y - Ws().ClientRect(app->windows.main).y, 80);
    EXPECT_EQ(Ws().ClientRect(app->windows.panel).width, 216);
    const Rect edit = Ws().ClientRect(app->windows.edit1);
    const Rect strip = Ws().ClientRect(app->windows.menuBar);
    EXPECT_EQ(edit.x - strip.x, 468);
    EXPECT_EQ(edit.y - strip.y, 9);
}

// The process's current directory is the work folder. That folder carries a trailing slash, so
// each scratch name is a plain concatenation onto it.
TEST_F(StartUpTest, WorkingFolderIsTheDataFolderAndScratchNamesLiveThere) {
    EXPECT_EQ(app->files.workFolder, UserDataFolder());
    EXPECT_EQ(std::filesystem::current_path().string() + "/", app->files.workFolder);
    EXPECT_EQ(app->files.workBitmapFile, app->files.workFolder + "wkkk&oo&.bmp");
    EXPECT_EQ(app->files.workOleFile, app->files.workFolder + "user@example.com");
    EXPECT_EQ(app->files.workSymbolFile, app->files.workFolder + "work.sym");
}

// Grid lines run at x = 216 + 8k and y = 80 + 8k. A pixel is grid-coloured when either coordinate
// falls on a line, as at (300, 80) or (301, 248), and background when neither does, as at (220,
// 84).
TEST_F(StartUpTest, GridStartsAt216And80EveryEightPixels) {
    const Rect client = Ws().ClientRect(app->windows.main);
    // A row just off a grid line, near the bottom of the work area.
    const int bottom = 80 + (client.height - kStatusBarHeight - 80) / 8 * 8;
    struct Case {
        int x, y;
        Colour expected;
    };
    // bottom rounds the work height down to whole cells. With 498 pixels between the strip and the
    // status bar, 498 / 8 * 8 = 496 puts bottom on the last line at 576, so bottom - 3 lies
    // between lines.
    const Case cases[] = {
        {216, 80, kGridColour},
        {216, 200, kGridColour},
        {224, 83, kGridColour},
        {216 + 8 * 50, 87, kGridColour},
        {300, 80, kGridColour},
        {301, 88 + 8 * 20, kGridColour},
        {220, 84, kMainBackColour},
        {217, 81, kMainBackColour},
        {223, bottom - 3, kMainBackColour},
        {216 + 8 * 40 + 3, 81, kMainBackColour},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Ws().ReadPixel(app->windows.main, c.x, c.y), c.expected)
            << "at " << c.x << ", " << c.y;
    }
    // Nothing of the grid left of the panel's edge or above the strip's bottom.
    EXPECT_EQ(Ws().ReadPixel(app->windows.main, 215, 120), kMainBackColour);
    // (232, 79) is on a grid column but one row above the strip's bottom, so this shows the grid
    // starts at y = 80.
    EXPECT_EQ(Ws().ReadPixel(app->windows.main, 232, 79), kMainBackColour);
}

// The panel reaches down to the bar's top edge, and its scrolling page is the panel height less 62
// and 22 pixels.
TEST_F(StartUpTest, StatusBarLiesAlongTheBottomWithItsPartEdges) {
    const Rect main = Ws().ClientRect(app->windows.main);
    const Rect bar = Ws().ClientRect(app->windows.statusBar);
    EXPECT_EQ(bar.Bottom(), main.Bottom());
    EXPECT_EQ(bar.width, main.width);
    EXPECT_EQ(app->status.partEdges, (std::array<int, 6>{120, 214, 344, 470, -1, -1}));
    const Rect panel = Ws().ClientRect(app->windows.panel);
    EXPECT_EQ(panel.Bottom(), bar.y);
    EXPECT_EQ(app->page.pageHeight, panel.height - 62 - 22);
}

// The strip's top-left shows the stored menu-bar picture. The face for an empty user library and
// the face for a disabled delete-all are each painted over it at their own positions.
TEST_F(StartUpTest, MenuBarShowsItsPictureWithTheEmptyFaces) {
    const Bitmap& strip = Ws().Surface(app->windows.menuBar);
    EXPECT_EQ(strip.Crop({0, 0, kMenuBarWidth, kMenuBarHeight}), app->pictures.menuBar);
    for (MenuFace face : {MenuFace::UserSymbolsEmpty, MenuFace::DeleteAllDisabled}) {
        const Point at = MenuFacePosition(face);
        const Bitmap expected = PaintMenuFace(face);
        EXPECT_EQ(strip.Crop({at.x, at.y, expected.Width(), expected.Height()}), expected);
    }
}

// The count is read as a 4-byte little-endian integer: 0x2C, 0x01 gives 0x012C = 300, and trailing
// bytes are ignored. A short, negative, empty or missing file yields 0. Each case overwrites the
// same probe file, because the stream truncates on open.
TEST(UserLibraryCount, ComesFromTheIndexFileAndIsZeroWhenItCannotBeRead) {
    const std::string file = UserDataFolder() + "library-count-probe";
    struct Case {
        std::vector<uint8_t> bytes;
        int expected;
    };
    const Case cases[] = {
        {{5, 0, 0, 0}, 5},
        {{0x2C, 0x01, 0, 0, 9, 9}, 300},
        {{7, 0}, 0},                    // too short for a count
        {{0xFF, 0xFF, 0xFF, 0xFF}, 0},  // a damaged, negative count
        {{}, 0},
    };
    for (const Case& c : cases) {
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(c.bytes.data()), std::streamsize(c.bytes.size()));
        EXPECT_EQ(ReadUserLibraryCount(file), c.expected);
    }
    std::filesystem::remove(file);
    EXPECT_EQ(ReadUserLibraryCount(file), 0);
}

// The index file must exist before StartUp reads it, and it is removed right after so later tests
// start with no library. The last check makes sure the two faces differ; otherwise the crop
// comparison would prove nothing.
TEST(UserLibraryFace, ShowsTheFilledFaceWhenTheLibraryHasEntries) {
    const std::string index = UserDataFolder() + std::string(kUserLibraryIndexFile);
    const uint8_t count[] = {3, 0, 0, 0};
    std::ofstream(index, std::ios::binary).write(reinterpret_cast<const char*>(count), 4);
    App app(Mode::Scripted);
    StartUp(app);
    std::filesystem::remove(index);
    EXPECT_EQ(app.userLibraryCount, 3);
    const Point at = MenuFacePosition(MenuFace::UserSymbolsPresent);
    const Bitmap expected = PaintMenuFace(MenuFace::UserSymbolsPresent);
    EXPECT_EQ(app.ws->Surface(app.windows.menuBar)
                  .Crop({at.x, at.y, expected.Width(), expected.Height()}),
              expected);
    EXPECT_NE(expected, PaintMenuFace(MenuFace::UserSymbolsEmpty));
}

}  // namespace
}  // namespace nv::testing_app
