// 開く in the menu bar and files dropped on the program's windows open pictures as symbols.
#include <gtest/gtest.h>

#include "platform/image_codec.h"
#include "resources/menu_bar_picture.h"
#include "tests/app/app_fixture.h"
#include "tests/support/test_folder.h"

namespace nv::testing_app {
namespace {

// Opens a picture file through the menu bar or a file drop in the running program, then checks the
// symbol, title and placement that result.
class ImageOpenScenario : public AppScenario {
  protected:
    // A black block on white, saved as a PNG in the test's folder.
    std::string Picture(const std::string& name, Size block) {
        // The block sits at (20, 10) in a 60x40 white field, so white surrounds it on every side
        // for any block up to 40x30.
        Bitmap picture(60, 40, 0xFFFFFF);
        picture.FillRect({20, 10, block.width, block.height}, 0x000000);
        const std::string path = folder.Path() + "/" + name;
        // EXPECT rather than ASSERT, so the path is still returned when saving fails and the later
        // checks report the effect.
        EXPECT_TRUE(SaveImageFile(picture, path, ImageFormat::Png));
        return path;
    }
    // The point halfway across and down item `item`'s hit range, in screen coordinates through At.
    Point MenuItem(int item) {
        const MenuItemRange& r = MenuItemRanges()[size_t(item)];
        return At(app->windows.menuBar, (r.x1 + r.x2) / 2, (r.top + r.bottom) / 2);
    }
    std::string Title() { return Ws().Title(app->windows.main); }
    // The newest symbol's slot.
    const SymbolSlot& Newest() { return app->symbols.Slot(app->symbols.nextSymbolIndex - 1); }

    test::TestFolder folder;
};

TEST_F(ImageOpenScenario, OpenInTheMenuBarShowsTheCroppedPictureAt224And88) {
    const std::string path = Picture("block.png", {7, 5});
    // The queued answer is what the open dialog returns on the next click of item 1; moving away
    // afterwards leaves the bar as a user would.
    Ws().QueueDialogAnswer(path);
    ASSERT_TRUE(Run(Steps(Click(MenuItem(1)), MoveTo(At(app->windows.main, 600, 300)))));
    EXPECT_EQ(Title(), "Sigilcraft  メインウィンドウ  記号ウィンドウ数＝1");
    const SymbolSlot& symbol = Newest();
    // The whole 60x40 picture comes back as exactly the 7x5 black block, so the white margin is
    // cropped away.
    EXPECT_EQ(symbol.bitmap, Bitmap(7, 5, 0x000000));
    EXPECT_EQ(symbol.record.symbolName, "block.png");
    const Rect window = Ws().ClientRect(symbol.window);
    const Rect main = Ws().ClientRect(app->windows.main);
    // A new symbol window sits at (224, 88) from the main window's client corner; a recall from
    // the library expects the same point.
    EXPECT_EQ(window.x - main.x, 224);
    EXPECT_EQ(window.y - main.y, 88);
    EXPECT_EQ(app->imageOpen.openPattern, path);
    EXPECT_EQ(Ws().PointerShapeOf(app->windows.main), PointerShape::Default);

    // Cancelled: nothing more.
    Ws().QueueDialogAnswer(std::nullopt);
    // With no path queued the dialog counts as cancelled, so the count in the title stays at 1.
    ASSERT_TRUE(Run(Steps(Click(MenuItem(1)), MoveTo(At(app->windows.main, 600, 300)))));
    EXPECT_EQ(Title(), "Sigilcraft  メインウィンドウ  記号ウィンドウ数＝1");
}

TEST_F(ImageOpenScenario, FilesDroppedOnTheMainWindowOrASymbolWindowOpen) {
    ASSERT_TRUE(
        Run({On(ScriptStep::Kind::DropFile, app->windows.main, Picture("first.png", {3, 3}))}));
    EXPECT_EQ(Title(), "Sigilcraft  メインウィンドウ  記号ウィンドウ数＝1");
    const WindowId first = Newest().window;
    EXPECT_EQ(Newest().record.symbolName, "first.png");

    // A drop on a symbol window opens a new symbol too, rather than changing the one dropped on.
    ASSERT_TRUE(Run({On(ScriptStep::Kind::DropFile, first, Picture("second.png", {9, 2}))}));
    EXPECT_EQ(Title(), "Sigilcraft  メインウィンドウ  記号ウィンドウ数＝2");
    EXPECT_EQ(Newest().record.symbolName, "second.png");
    EXPECT_EQ(Newest().bitmap, Bitmap(9, 2, 0x000000));

    // A dropped file that holds nothing says so and makes nothing.
    ASSERT_TRUE(Run({On(ScriptStep::Kind::DropFile, first, folder.Path() + "/none.png")}));
    EXPECT_EQ(Title(), "Sigilcraft  メインウィンドウ  記号ウィンドウ数＝2");
    ASSERT_FALSE(Ws().Messages().empty());
    EXPECT_EQ(Ws().Messages().back().text, "データの読み取りに失敗しました。");
}

}  // namespace
}  // namespace nv::testing_app
