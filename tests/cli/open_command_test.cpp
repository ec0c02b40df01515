// `notavista open`: a picture cleaned and cropped (or the symbol of its side file) saved as the
// desktop saves it; a picture that holds nothing ends with the program's message and no file.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/image_codec.h"
#include "tests/cli/cli_run.h"
#include "tests/support/little_endian.h"

namespace nv::test {
namespace {

class OpenCommand : public testing::Test {
  protected:
    TempFolder folder;
};

TEST_F(OpenCommand, SavesTheCroppedPictureAndItsSideFile) {
    Bitmap scan(80, 50, Rgb(250, 250, 246));  // off-white paper
    scan.FillRect({30, 12, 10, 6}, Rgb(20, 20, 30));
    scan.SetPixel(70, 45, Rgb(235, 235, 235));  // a speck too faint to count
    ASSERT_TRUE(SaveImageFile(scan, folder / "scan.bmp", ImageFormat::Bmp));
    const CliRun run =
        RunNotavista({"open", folder / "scan.bmp", "-o", folder / "f.png"}, folder.Path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::optional<Bitmap> saved = LoadImageFile(folder / "f.png");
    ASSERT_TRUE(saved);
    // The 10 x 6 block, centred in a window of at least 8 x 8 on the paper colour.
    EXPECT_EQ(saved->Dimensions(), (Size{10, 8}));
    EXPECT_EQ(saved->Pixel(0, 1), Rgb(20, 20, 30));
    EXPECT_EQ(saved->Pixel(0, 0), Rgb(250, 250, 246));
    const std::vector<uint8_t> side = FileBytes(folder.Path() / "f.sym");
    ASSERT_GE(side.size(), 243u);
    EXPECT_EQ(side[0], 2);  // an image symbol
    EXPECT_EQ(FieldAt(side, 4, 43), "f.png");
}

TEST_F(OpenCommand, TheSideFileBesideThePictureGivesItsSymbolBack) {
    ASSERT_EQ(RunNotavista({"text", "xy", "-o", folder / "t.gif"}, folder.Path()).exitCode, 0);
    const CliRun run =
        RunNotavista({"open", folder / "t.gif", "-o", folder / "again.bmp"}, folder.Path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<uint8_t> side = FileBytes(folder.Path() / "again.sym");
    ASSERT_GE(side.size(), 243u);
    EXPECT_EQ(side[0], 1);  // still the text symbol
    EXPECT_EQ(LoadImageFile(folder / "again.bmp"), LoadImageFile(folder / "t.gif"));
}

TEST_F(OpenCommand, APictureThatCannotBeReadEndsWithTheMessageAndNoFile) {
    ASSERT_TRUE(SaveImageFile(Bitmap(20, 20, 0xFFFFFF), folder / "white.png", ImageFormat::Png));
    const struct {
        std::string picture;
        std::string message;
    } cases[] = {
        {folder / "white.png", "失敗: データの読み取りに失敗しました。"},
        {folder / "missing.jpg", "失敗: データの読み取りに失敗しました。"},
        {std::string(NV_TEST_INPUTS) + "/png_truncated_header.png",
         "失敗: データの読み取りに失敗しました。"},
        {folder / "notes.txt", "ファイル形式の不一致: 処理対象となるファイル形式ではありません。"},
    };
    for (const auto& c : cases) {
        const CliRun run =
            RunNotavista({"open", c.picture, "-o", folder / "out.png"}, folder.Path());
        EXPECT_EQ(run.exitCode, 1) << c.picture;
        EXPECT_EQ(Lines(run.err), std::vector<std::string>{c.message}) << c.picture;
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "out.png")) << c.picture;
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "out.sym")) << c.picture;
    }
    EXPECT_EQ(RunNotavista({"open", folder / "white.png"}, folder.Path()).exitCode, 2);
}

}  // namespace
}  // namespace nv::test
