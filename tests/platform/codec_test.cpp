/*
 * Encodes small made-up pictures as BMP, PNG, GIF and JPEG and reads them back with DecodeImage,
 * which gets only the bytes and must tell the format from them. Lossless formats must return the
 * exact pixels, while JPEG and many-colour GIF are held to a mean per-channel error bound from
 * MeanChannelError. Byte-level checks pin the BMP layout and the PNG colour type chosen.
 * SaveImageFile and LoadImageFile are run over a real folder, and every damaged fixture in the
 * test inputs must be refused or decoded to a picture within Bitmap::kMaxSide.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/byte_io.h"
#include "platform/files.h"
#include "platform/image_codec.h"

namespace nv {
namespace {

namespace fs = std::filesystem;

// A picture with a different colour in every pixel (wraps after 2^24 pixels).
Bitmap Distinct(int width, int height) {
    Bitmap b(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) b.SetPixel(x, y, Rgb(x * 13 + y, y * 7 + 3, (x + y) * 5));
    return b;
}

// A smooth picture, the kind JPEG is made for.
Bitmap Gradient(int width, int height) {
    Bitmap b(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            b.SetPixel(x, y, Rgb(x * 255 / width, y * 255 / height, 128));
    return b;
}

// Sums the absolute red, green and blue differences over every pixel of a, then divides by three
// times the pixel count, so a 1 x 1 picture off by 3 in red alone scores 3 / 3 = 1.0. It walks a's
// size only, so callers assert equal dimensions first.
double MeanChannelError(const Bitmap& a, const Bitmap& b) {
    double total = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) {
            Colour p = a.Pixel(x, y), q = b.Pixel(x, y);
            total += std::abs(int(RedOf(p)) - int(RedOf(q))) +
                     std::abs(int(GreenOf(p)) - int(GreenOf(q))) +
                     std::abs(int(BlueOf(p)) - int(BlueOf(q)));
        }
    return total / (3.0 * a.Width() * a.Height());
}

TEST(Codec, BmpHeadersRowsAndPaddingAreByteExact) {
    Bitmap picture(3, 2);
    picture.SetPixel(0, 0, Rgb(1, 2, 3));
    picture.SetPixel(2, 0, Rgb(4, 5, 6));
    picture.SetPixel(0, 1, Rgb(7, 8, 9));
    picture.SetPixel(2, 1, Rgb(10, 11, 12));
    std::vector<uint8_t> bytes = EncodeBmp(picture);
    // 54 header bytes (14 file, 40 info) plus two rows: three pixels of 3 bytes make 9, padded to
    // the next multiple of 4, which is 12.
    ASSERT_EQ(bytes.size(), 54u + 2 * 12);

    ByteReader r(bytes);
    // The BMP signature, read as one little-endian 16-bit value.
    EXPECT_EQ(r.U16(), 0x4D42);
    // 78 = 54 header bytes + 24 pixel bytes.
    EXPECT_EQ(r.U32(), 78u);  // file size
    EXPECT_EQ(r.U32(), 0u);   // reserved
    EXPECT_EQ(r.U32(), 54u);  // pixel data offset
    EXPECT_EQ(r.U32(), 40u);  // info header size
    EXPECT_EQ(r.I32(), 3);
    EXPECT_EQ(r.I32(), 2);  // positive: bottom-up
    // One colour plane, then 24 bits a pixel.
    EXPECT_EQ(r.U16(), 1);
    EXPECT_EQ(r.U16(), 24);
    EXPECT_EQ(r.U32(), 0u);   // uncompressed
    EXPECT_EQ(r.U32(), 24u);  // image size: rows of 9 bytes padded to 12
    // Skips the two 32-bit resolution fields, which are not checked.
    r.Bytes(8);
    EXPECT_EQ(r.U32(), 0u);  // no colour table
    // Colours important, also zero.
    EXPECT_EQ(r.U32(), 0u);
    ASSERT_EQ(r.Position(), 54u);

    // Bottom row first, blue-green-red, three bytes of padding.
    const std::vector<uint8_t> rows = {9, 8, 7, 0, 0, 0, 12, 11, 10, 0, 0, 0,
                                       3, 2, 1, 0, 0, 0, 6,  5,  4,  0, 0, 0};
    // Pixel (1, y) was never set and comes out as three zero bytes between the set pixels.
    auto pixels = r.Bytes(24);
    EXPECT_EQ(std::vector<uint8_t>(pixels.begin(), pixels.end()), rows);
    EXPECT_TRUE(r.Ok());
    // Ok confirms that no read ran past the end, and nothing follows the pixel rows.
    EXPECT_EQ(r.Remaining(), 0u);
}

TEST(Codec, LosslessFormatsRoundTripExactly) {
    struct Format {
        const char* name;
        std::vector<uint8_t> (*encode)(const Bitmap&);
    } formats[] = {{"bmp", EncodeBmp}, {"png", EncodePng}, {"gif", EncodeGif}};
    // GIF is exact as long as the picture has at most 256 colours: 16 x 16 distinct is exactly 256.
    const Bitmap pictures[] = {Bitmap(1, 1, Rgb(9, 8, 7)), Distinct(16, 16), Distinct(5, 3),
                               Bitmap(33, 2, Rgb(255, 255, 255))};
    // Each format meets each picture, from 1 x 1 up to a 33-pixel row whose 99 bytes need padding
    // to 100 in BMP.
    for (const Format& f : formats)
        for (const Bitmap& picture : pictures) {
            SCOPED_TRACE(std::string(f.name) + " " + std::to_string(picture.Width()) + "x" +
                         std::to_string(picture.Height()));
            // DecodeImage is not told the format, so this also checks that each encoder's output
            // is recognised.
            std::optional<Bitmap> back = DecodeImage(f.encode(picture));
            ASSERT_TRUE(back.has_value());
            EXPECT_EQ(*back, picture);
        }
    // A larger picture with many rows; only PNG is asked to keep it exactly, since GIF is exact
    // only up to 256 colours.
    EXPECT_EQ(*DecodeImage(EncodePng(Distinct(300, 200))), Distinct(300, 200));
}

// A PNG's colour type (byte 25): 0 grey levels, 2 RGB, 3 palette. Smoothed black-on-white
// formulas are grey levels, and as such about half the size of the same picture in RGB.
TEST(Codec, PngTakesTheSmallestFormThatHoldsEveryColourExactly) {
    // Each column x is grey level x, one pixel wide and three tall, so all 256 grey levels appear.
    Bitmap greys(256, 3);
    for (int x = 0; x < 256; ++x) greys.FillRect({x, 0, 1, 3}, Rgb(x, x, x));
    struct Case {
        const char* what;
        Bitmap picture;
        uint8_t colourType;
    };
    // 17 x 16 = 272 colours is past a 256-entry palette, so PNG must fall back to RGB, while a
    // single non-grey colour still takes a palette.
    const Case cases[] = {
        {"256 grey levels", greys, 0},
        {"256 colours", Distinct(16, 16), 3},
        {"one colour", Bitmap(4, 4, Rgb(9, 8, 7)), 3},
        {"272 colours", Distinct(17, 16), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<uint8_t> png = EncodePng(c.picture);
        // Byte 25 lies past the 8 signature bytes, the IHDR length and type (8), width and height
        // (8) and bit depth (1); the size check keeps that index in range.
        ASSERT_GT(png.size(), 25u);
        EXPECT_EQ(png[25], c.colourType);
        // Each form must also decode to the same pixels; comparing the optional with a Bitmap
        // fails on an empty result.
        EXPECT_EQ(DecodeImage(png), c.picture);
    }
}

TEST(Codec, JpegComesBackClose) {
    Bitmap picture = Gradient(64, 48);
    std::vector<uint8_t> good = EncodeJpeg(picture, 90);
    std::optional<Bitmap> back = DecodeImage(good);
    ASSERT_TRUE(back.has_value());
    ASSERT_EQ(back->Dimensions(), picture.Dimensions());
    // Quality 90 on a smooth gradient must stay under 2 levels a channel on average, and quality
    // 10 must give fewer bytes.
    EXPECT_LT(MeanChannelError(*back, picture), 2.0);
    EXPECT_LT(EncodeJpeg(picture, 10).size(), good.size());
}

TEST(Codec, GifWithManyColoursIsQuantizedSensibly) {
    Bitmap picture = Gradient(128, 64);  // thousands of colours
    std::optional<Bitmap> back = DecodeImage(EncodeGif(picture));
    ASSERT_TRUE(back.has_value());
    ASSERT_EQ(back->Dimensions(), picture.Dimensions());
    // The gradient must be reduced to a GIF palette and may come back off by under 8 levels a
    // channel on average.
    EXPECT_LT(MeanChannelError(*back, picture), 8.0);
}

TEST(Codec, EmptyPicturesAreNotEncoded) {
    // A default Bitmap has no pixels; each encoder answers with no bytes rather than a zero-size
    // image.
    Bitmap empty;
    EXPECT_TRUE(EncodeBmp(empty).empty());
    EXPECT_TRUE(EncodePng(empty).empty());
    EXPECT_TRUE(EncodeJpeg(empty, 90).empty());
    EXPECT_TRUE(EncodeGif(empty).empty());
}

TEST(Codec, TransparentPixelsAreLaidOnWhite) {
    std::optional<Bitmap> picture = LoadImageFile(NV_TEST_INPUTS "/valid_alpha_3x1.png");
    ASSERT_TRUE(picture.has_value());
    // The fixture's first pixel is fully transparent, so it comes out white.
    EXPECT_EQ(picture->Pixel(0, 0), Rgb(255, 255, 255));
    EXPECT_EQ(picture->Pixel(1, 0), Rgb(255, 0, 0));
    // Red at half cover on white gives green 255 x 0.5 = 127.5, hence the tolerance of 2 either
    // side.
    EXPECT_NEAR(double(GreenOf(picture->Pixel(2, 0))), 127.0, 2.0);  // half-transparent red
}

TEST(Codec, SaveWritesEveryFormatInPlaceWithoutLeftovers) {
    // UserDataFolder ends in a slash, so save/ is a subfolder of it, removed at the end.
    std::string folder = UserDataFolder() + "save/";
    fs::create_directories(folder);
    Bitmap picture = Distinct(20, 10);
    struct Case {
        ImageFormat format;
        const char* name;
        bool exact;
    } cases[] = {{ImageFormat::Bmp, "a.bmp", true},
                 {ImageFormat::Png, "a.png", true},
                 {ImageFormat::Gif, "a.gif", true},
                 {ImageFormat::Jpeg, "a.jpg", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = folder + c.name;
        // An older, larger file stands at each path first, so a save that only overwrote the start
        // would leave stray bytes and fail the decode.
        ASSERT_TRUE(WriteFileAtomically(path, std::vector<uint8_t>(5000, 1)));  // an old file
        ASSERT_TRUE(SaveImageFile(picture, path, c.format));
        std::optional<Bitmap> back = LoadImageFile(path);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(back->Dimensions(), picture.Dimensions());
        if (c.exact) {
            EXPECT_EQ(*back, picture);
        }
    }
    // Four entries means each save replaced its own file and left no temporary file beside it.
    size_t files = 0;
    for ([[maybe_unused]] auto& entry : fs::directory_iterator(folder)) ++files;
    EXPECT_EQ(files, 4u);

    // A path whose folders are missing fails rather than creating them.
    EXPECT_FALSE(SaveImageFile(picture, folder + "no/such/folder.png", ImageFormat::Png));
    // An empty picture is refused, and no file is left behind.
    EXPECT_FALSE(SaveImageFile(Bitmap(), folder + "empty.png", ImageFormat::Png));
    EXPECT_FALSE(FileExists(folder + "empty.png"));
    fs::remove_all(folder);
}

TEST(Codec, EveryDamagedFileIsRefusedOrReadSafely) {
    const std::vector<std::string> mustFail = {"empty.png", "random_bytes.bin",
                                               "png_truncated_header.png",
                                               "png_huge_dimensions.png", "gif_truncated.gif"};
    size_t seen = 0;
    for (auto& entry : fs::directory_iterator(NV_TEST_INPUTS)) {
        std::string name = entry.path().filename().string();
        if (!entry.is_regular_file()) continue;  // the fuzz targets' seed folders
        // Fixtures named valid_ are meant to decode and .md files are notes, so only damaged
        // inputs are counted.
        if (name.starts_with("valid_") || entry.path().extension() == ".md") continue;
        SCOPED_TRACE(name);
        ++seen;
        std::optional<std::vector<uint8_t>> bytes = ReadWholeFile(entry.path().string());
        ASSERT_TRUE(bytes.has_value());
        std::optional<Bitmap> picture = DecodeImage(*bytes);
        // A damaged file may still decode, but only to a non-empty picture within the side limit.
        if (picture) {
            EXPECT_FALSE(picture->Empty());
            EXPECT_LE(picture->Width(), Bitmap::kMaxSide);
            EXPECT_LE(picture->Height(), Bitmap::kMaxSide);
        }
        // LoadImageFile must reach the same verdict as DecodeImage on the file's bytes.
        EXPECT_EQ(LoadImageFile(entry.path().string()).has_value(), picture.has_value());
        if (std::find(mustFail.begin(), mustFail.end(), name) != mustFail.end()) {
            EXPECT_FALSE(picture.has_value());
        }
    }
    // At least ten damaged files must have been seen, so an empty or misplaced folder cannot pass.
    EXPECT_GE(seen, 10u);
    EXPECT_FALSE(LoadImageFile(NV_TEST_INPUTS "/no-such-file.png").has_value());
    // The inputs folder itself is not an image file.
    EXPECT_FALSE(LoadImageFile(NV_TEST_INPUTS).has_value());
}

}  // namespace
}  // namespace nv
