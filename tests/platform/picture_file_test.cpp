// Picture files read by kind: every route gives the same pixels, a claimed size beyond ours is
// refused, and only regular files are read.
#include "platform/picture_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "platform/files.h"
#include "platform/image_codec.h"
#include "tests/support/test_folder.h"

namespace nv {
namespace {

// The fixture folder with a trailing slash, so names can be appended directly.
const std::string kInputs = NV_TEST_INPUTS "/";

// The colours of the 4 x 2 fixtures: red, green, blue, white over black, grey, yellow, cyan.
const Colour kFixtureColours[2][4] = {
    {Rgb(255, 0, 0), Rgb(0, 255, 0), Rgb(0, 0, 255), Rgb(255, 255, 255)},
    {Rgb(0, 0, 0), Rgb(128, 128, 128), Rgb(255, 255, 0), Rgb(0, 255, 255)}};

// One fixture file under magick/, the reader to use and the format name handed to it.
struct RouteCase {
    const char* file;
    PictureReader reader;
    const char* format;
};

// gtest prints a parameter through PrintTo, and the file name is enough to tell cases apart.
void PrintTo(const RouteCase& c, std::ostream* out) { *out << c.file; }

class PictureRoutes : public ::testing::TestWithParam<RouteCase> {};

TEST_P(PictureRoutes, GiveTheFixturesColoursExactly) {
    const RouteCase& c = GetParam();
    // A reader this machine lacks skips the case rather than failing it.
    if (!PictureReaderPresent(c.reader, c.format)) GTEST_SKIP() << "no reader for " << c.format;
    const PictureReading read = ReadPictureFile(kInputs + "magick/" + c.file, c.reader, c.format);
    // failure says why when no picture came back.
    ASSERT_TRUE(read.picture) << read.failure;
    ASSERT_EQ(read.picture->Dimensions(), (Size{4, 2}));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(read.picture->Pixel(x, y), kFixtureColours[y][x]) << x << ", " << y;
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, PictureRoutes,
    ::testing::Values(RouteCase{"valid_colours_4x2.pcx", PictureReader::Magick, "pcx"},
                      RouteCase{"valid_colours_4x2.ras", PictureReader::Magick, "sun"},
                      RouteCase{"valid_colours_4x2.pict", PictureReader::Magick, "pict"}),
    [](const auto& info) {
        // Each instance is named by the file's extension: valid_colours_4x2.pcx becomes pcx.
        std::string name = info.param.file;
        return name.substr(name.rfind('.') + 1);
    });

TEST(PictureFile, PngThroughLibspngLaysTransparencyOnWhite) {
    const PictureReading read =
        ReadPictureFile(kInputs + "valid_alpha_3x1.png", PictureReader::ByContent);
    ASSERT_TRUE(read.picture) << read.failure;
    EXPECT_EQ(read.picture->Pixel(0, 0), Rgb(255, 255, 255));
    EXPECT_EQ(read.picture->Pixel(1, 0), Rgb(255, 0, 0));
    // Blue at half cover on white: red and green are 255 x 0.5, taken as 127, and blue stays 255.
    EXPECT_EQ(read.picture->Pixel(2, 0), Rgb(127, 127, 255));  // half-transparent blue
}

TEST(PictureFile, ContentDecidesOverTheExtension) {
    test::TestFolder folder;
    Bitmap drawn(5, 3, 0xFFFFFF);
    drawn.SetPixel(2, 1, 0x123456);
    // Each file carries the wrong extension for its format, so ByContent must decide from the
    // bytes; both colours come back exactly from every format.
    for (const auto& [name, format] :
         {std::pair{"png.jpg", ImageFormat::Png}, std::pair{"bmp.png", ImageFormat::Bmp},
          std::pair{"gif.jpeg", ImageFormat::Gif}}) {
        const std::string path = folder.Path() + "/" + name;
        ASSERT_TRUE(SaveImageFile(drawn, path, format));
        const PictureReading read = ReadPictureFile(path, PictureReader::ByContent);
        ASSERT_TRUE(read.picture) << name;
        EXPECT_EQ(*read.picture, drawn) << name;
    }
}

TEST(PictureFile, QtsKindsFallBackToGraphicsMagickForVariantsQtLacks) {
    // A grey TGA (rows from the top), which Qt's TGA reader refuses.
    const PictureReading read =
        ReadPictureFile(kInputs + "magick/valid_grey_3x2.tga", PictureReader::Qt, "tga");
    ASSERT_TRUE(read.picture) << read.failure;
    ASSERT_EQ(read.picture->Dimensions(), (Size{3, 2}));
    // Row 0 starts white then black, and row 1 has white in the middle, so the rows come in the
    // right order.
    EXPECT_EQ(read.picture->Pixel(1, 0), 0x000000u);
    EXPECT_EQ(read.picture->Pixel(0, 0), 0xFFFFFFu);
    EXPECT_EQ(read.picture->Pixel(1, 1), 0xFFFFFFu);
}

TEST(PictureFile, OnlyRegularFilesAreRead) {
    test::TestFolder folder;
    const std::string fifo = folder.Path() + "/waiting.png";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Opening a FIFO for reading would wait for a writer that never comes.
    for (PictureReader reader : {PictureReader::ByContent, PictureReader::OwnBmp}) {
        // Both routes refuse the FIFO with kPictureDataFailure instead of blocking on it.
        const PictureReading read = ReadPictureFile(fifo, reader);
        EXPECT_FALSE(read.picture);
        EXPECT_EQ(read.failure, kPictureDataFailure);
    }
    // A folder and a missing path give no picture.
    EXPECT_FALSE(ReadPictureFile(folder.Path(), PictureReader::ByContent).picture);
    EXPECT_FALSE(ReadPictureFile(folder.Path() + "/missing.png", PictureReader::ByContent).picture);
    // ReadWholeFile refuses the FIFO too.
    EXPECT_FALSE(ReadWholeFile(fifo));
}

TEST(PictureFile, SizeLimitIsAHundredMillionPixelsAnd32767ASide) {
    // 10000 x 10000 is exactly a hundred million pixels and allowed; one row more is not.
    EXPECT_TRUE(PictureSizeAllowed(10000, 10000));
    EXPECT_FALSE(PictureSizeAllowed(10000, 10001));
    // 32767 x 3051 = 99,972,117 pixels, under the limit on the longest allowed side; 32768 on
    // either side is refused whatever the area.
    EXPECT_TRUE(PictureSizeAllowed(32767, 3051));
    EXPECT_FALSE(PictureSizeAllowed(32768, 1));
    EXPECT_FALSE(PictureSizeAllowed(1, 32768));
    // Zero or negative sides are refused.
    EXPECT_FALSE(PictureSizeAllowed(0, 5));
    EXPECT_FALSE(PictureSizeAllowed(5, -1));
}

TEST(PictureFile, HugeClaimsAreRefusedByEveryRoute) {
    for (const char* name : {"png_huge_dimensions.png", "gif_huge_screen.gif",
                             "jpeg_huge_frame.jpg", "bmp_huge_width.bmp"}) {
        // Each route must refuse and say why, whatever size the header claims.
        const PictureReading read = ReadPictureFile(kInputs + name, PictureReader::ByContent);
        EXPECT_FALSE(read.picture) << name;
        EXPECT_FALSE(read.failure.empty()) << name;
    }
}

TEST(PictureFile, ReadersArePresentByWhatThisMachineHas) {
    // Presence follows the readers installed: PCX is expected from the Magick reader and TGA from
    // Qt, while unknown kinds are not present.
    EXPECT_TRUE(PictureReaderPresent(PictureReader::ByContent, ""));
    EXPECT_TRUE(PictureReaderPresent(PictureReader::Magick, "pcx"));
    EXPECT_TRUE(PictureReaderPresent(PictureReader::Qt, "tga"));
    EXPECT_FALSE(PictureReaderPresent(PictureReader::Magick, "mag"));
    EXPECT_FALSE(PictureReaderPresent(PictureReader::Qt, "no-such-kind"));
}

}  // namespace
}  // namespace nv
