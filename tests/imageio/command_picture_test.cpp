// The command picture: what the window shows, in memory and in the work bitmap file.
#include "imageio/command_picture.h"

#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/image_codec.h"

namespace nv {
namespace {

TEST(CommandPicture, ReplacesTheWorkFileWithTheWindowPictureOrRemovesIt) {
    const std::string path = UserDataFolder() + "wkkk&oo&.bmp";
    ASSERT_TRUE(WriteFileAtomically(path, std::vector<uint8_t>{'o', 'l', 'd'}));
    SymbolRecord record;
    SymbolState& shown = record.states[0];
    shown.backColor = 0x00FF00;
    shown.marginLeft = 2;
    shown.marginRight = 3;
    shown.marginTop = -1;
    shown.bitmapWidth = 4;
    shown.bitmapHeight = 3;
    Bitmap bitmap(4, 3, 0x0000FF);
    bitmap.SetPixel(0, 0, 0);

    const CommandPicture prepared = PrepareCommandPicture(record, bitmap, path);
    ASSERT_TRUE(prepared.written);
    // 2 + 4 + 3 wide, 3 - 1 high: the window, its ground beside the bitmap, the cut row gone.
    Bitmap expected(9, 2, 0x00FF00);
    expected.FillRect({2, 0, 4, 2}, 0x0000FF);
    EXPECT_EQ(prepared.picture, expected);
    EXPECT_EQ(LoadImageFile(path), expected);

    // A window with no pixels leaves no file behind, not even the last command's.
    shown.marginTop = -3;
    const CommandPicture none = PrepareCommandPicture(record, bitmap, path);
    EXPECT_FALSE(none.written);
    EXPECT_TRUE(none.picture.Empty());
    EXPECT_FALSE(FileExists(path));
}

}  // namespace
}  // namespace nv
