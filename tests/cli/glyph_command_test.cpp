// `notavista glyph`: a stroke glyph drawn with a pen width, smoothing and a scale, saved with its
// side file, and the values it refuses.
#include <gtest/gtest.h>

#include "platform/image_codec.h"
#include "tests/cli/cli_run.h"
#include "tests/support/pixel_count.h"

namespace nv::test {
namespace {

// Each test gets a fresh folder, so files from one test never reach another.
class GlyphCommand : public testing::Test {
  protected:
    TempFolder folder;
};

// Every case draws glyph 90 with its own options, checks the picture's size and one pixel, then
// reads the side file back through info. The default picture is 15 x 18; a pen of width 2 makes it
// 16 x 19, and scale 2 with width 5 makes it 34 x 40.
TEST_F(GlyphCommand, DrawsTheGlyphWithThePenSmoothingAndScaleAsked) {
    struct Case {
        std::vector<std::string> options;
        Size picture;
        std::string widthLine, smoothingLine;
        // White with the default pen, black once the pen is widened, and grey 0xAAAAAA when
        // smoothing is on.
        Colour besidePillar;  // the pixel (4, 8)
    };
    const Case cases[] = {
        {{}, {15, 18}, "線の太さ: プログラムで設定", "アンチエイリアシング: なし", 0xFFFFFF},
        {{"--line-width", "2"}, {16, 19}, "線の太さ: 2", "アンチエイリアシング: なし", 0x000000},
        {{"--antialias"},
         {15, 18},
         "線の太さ: プログラムで設定",
         "アンチエイリアシング: あり",
         0xAAAAAA},
        {{"--scale", "2", "--line-width", "5"},
         {34, 40},
         "線の太さ: 5",
         "アンチエイリアシング: なし",
         0x000000},
    };
    int n = 0;
    for (const Case& c : cases) {
        // The counter gives every case its own file, g0.png to g3.png, so no check can read a
        // picture left by an earlier case.
        const std::string file = folder / ("g" + std::to_string(n++) + ".png");
        std::vector<std::string> args = {"glyph", "90", "-o", file};
        args.insert(args.end(), c.options.begin(), c.options.end());
        SCOPED_TRACE(file);
        const CliRun run = RunNotavista(args, folder.Path());
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::optional<Bitmap> picture = LoadImageFile(file);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->Dimensions(), c.picture);
        EXPECT_EQ(picture->Pixel(4, 8), c.besidePillar);
        const CliRun info = RunNotavista({"info", file}, folder.Path());
        ASSERT_EQ(info.exitCode, 0) << info.err;
        const std::vector<std::string> lines = Lines(info.out);
        ASSERT_EQ(lines.size(), 7u) << info.out;
        EXPECT_EQ(lines[1], "種類: 2 イメージ");
        // Only the text before "矩形" is compared, so the rectangle's numbers are not checked.
        EXPECT_EQ(lines[4].substr(0, lines[4].find("矩形")), "要素 1: 種類 2 イメージ  ");
        EXPECT_EQ(lines[5], c.widthLine);
        EXPECT_EQ(lines[6], c.smoothingLine);
    }
}

// Each set is bad in one way: glyph numbers 88 and 106, a non-number, widths 0 and 6, and scales
// 0, 1e30, nan and 101, while 90, widths 2 and 5 and scale 2 pass in the test above.
TEST_F(GlyphCommand, RefusesGlyphsWidthsAndScalesOutOfRangeWithoutWritingAFile) {
    for (const std::vector<std::string>& extra : {std::vector<std::string>{"88"},
                                                  {"106"},
                                                  {"abc"},
                                                  {"90", "--line-width", "0"},
                                                  {"90", "--line-width", "6"},
                                                  {"90", "--scale", "0"},
                                                  {"90", "--scale", "1e30"},
                                                  {"90", "--scale", "nan"},
                                                  {"90", "--scale", "101"}}) {
        // -o comes before the glyph number here, so option order is exercised as well.
        std::vector<std::string> args = {"glyph", "-o", folder / "x.png"};
        args.insert(args.end(), extra.begin(), extra.end());
        const CliRun run = RunNotavista(args, folder.Path());
        // extra.back() names the failing case in the message.
        EXPECT_EQ(run.exitCode, 2) << extra.back();
        EXPECT_NE(run.err, "") << extra.back();
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "x.png")) << extra.back();
    }
}

}  // namespace
}  // namespace nv::test
