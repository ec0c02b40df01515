/*
 * Tests ReadBmp, which turns a BMP file's bytes into a BmpReading that holds either a picture or a
 * failure message. BuildBmp writes a file from a BmpFields description, so each case only states
 * the fields it changes; Picture builds the expected bitmap top row first. Damaged data is refused
 * with kBmpDataFailure and layouts the reader does not handle with kBmpDibFailure. Sample files
 * from NV_TEST_INPUTS cover refused files and, through LoadImageFile, readable ones.
 */
#include "platform/bmp_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/byte_io.h"
#include "platform/files.h"
#include "platform/image_codec.h"

namespace nv {
namespace {

constexpr Colour kRed = Rgb(255, 0, 0), kGreen = Rgb(0, 255, 0), kBlue = Rgb(0, 0, 255);
constexpr Colour kWhite = Rgb(255, 255, 255), kBlack = 0;

// What a test BMP file says about itself; the defaults describe a sound 24-bit file.
struct BmpFields {
    int32_t width = 2;
    int32_t height = 2;
    uint16_t bits = 24;
    uint32_t compression = 0;
    uint32_t headerSize = 40;
    uint32_t coloursUsed = 0;
    // Under the BMP format, 0 image size is allowed for uncompressed pixels, and 0 colours used
    // means the full table for the bit depth.
    uint32_t imageSize = 0;
    std::vector<Colour> palette = {};  // written as the colour table
    std::vector<uint32_t> masks =
        {};                    // red, green, blue; after a 40-byte header, inside longer ones
    int64_t pixelOffset = -1;  // -1: just after the colour table
    std::vector<uint8_t> pixels = {};  // the pixel bits as stored
};

std::vector<uint8_t> BuildBmp(const BmpFields& f) {
    std::vector<uint8_t> out;
    ByteWriter w(out);
    // Masks take their own bytes only after a 40-byte header; in the longer headers they sit
    // inside the header, so they add nothing to the offset.
    const size_t maskBytes = f.headerSize == 40 ? 4 * f.masks.size() : 0;
    const size_t offset = f.pixelOffset >= 0 ? size_t(f.pixelOffset)
                                             : 14 + f.headerSize + maskBytes + 4 * f.palette.size();
    // The BMP signature, written low byte first so the file starts with "BM". The next field is
    // the file size, taken as offset plus pixel bytes even when the offset is set by hand.
    w.U16(0x4D42);
    w.U32(uint32_t(offset + f.pixels.size()));
    w.U32(0);
    w.U32(uint32_t(offset));
    w.U32(f.headerSize);
    w.I32(f.width);
    w.I32(f.height);
    w.U16(1);
    w.U16(f.bits);
    w.U32(f.compression);
    w.U32(f.imageSize);
    // Skips the two resolution fields. The colours-used field and the important-colours field (0)
    // follow.
    w.Zeros(8);
    w.U32(f.coloursUsed);
    w.U32(0);
    // Masks always come straight after the first 40 header bytes, which for a 108- or 124-byte
    // header is where that header keeps its colour masks.
    for (uint32_t mask : f.masks) w.U32(mask);
    // Position counts from the file start, so 14 + headerSize is the header's end. For a 124-byte
    // header without masks, this pads 84 zero bytes from position 54.
    if (f.headerSize > 40) w.Zeros(14 + f.headerSize - w.Position());
    // Each table entry is blue, green, red and a zero byte.
    for (Colour c : f.palette) {
        w.U8(BlueOf(c));
        w.U8(GreenOf(c));
        w.U8(RedOf(c));
        w.U8(0);
    }
    w.Bytes(f.pixels);  // where the file says only when pixelOffset is left at -1
    return out;
}

// The picture from its rows, top row first.
Bitmap Picture(const std::vector<std::vector<Colour>>& rows) {
    Bitmap b(int(rows[0].size()), int(rows.size()));
    for (size_t y = 0; y < rows.size(); ++y)
        for (size_t x = 0; x < rows[y].size(); ++x) b.SetPixel(int(x), int(y), rows[y][x]);
    return b;
}

// In the first case each stored row is 2 pixels × 3 bytes, padded with 9, 9 to 8. The first row
// stored is the bottom one: bytes 0,0,255 are blue-green-red for red, then green. A negative
// height flips that order.
TEST(BmpReader, EveryDepthAndLayoutGivesItsPixels) {
    const std::vector<Colour> four = {kBlack, kRed, kGreen, kBlue};
    struct Case {
        const char* name;
        BmpFields fields;
        Bitmap expected;
    } cases[] = {
        {"24 bits, bottom-up, rows padded",
         {.pixels = {0, 0, 255, 0, 255, 0, 9, 9, 255, 0, 0, 0, 0, 0, 9, 9}},
         Picture({{kBlue, kBlack}, {kRed, kGreen}})},
        {"24 bits, top-down",
         {.height = -2, .pixels = {0, 0, 255, 0, 255, 0, 9, 9, 255, 0, 0, 0, 0, 0, 9, 9}},
         Picture({{kRed, kGreen}, {kBlue, kBlack}})},
        {"24 bits, 124-byte header",
         {.height = 1, .headerSize = 124, .pixels = {0, 0, 255, 0, 255, 0, 0, 0}},
         Picture({{kRed, kGreen}})},
        {"1 bit",
         {.width = 9,
          .height = 1,
          .bits = 1,
          .palette = {kWhite, kRed},
          .pixels = {0b10100000, 0b10000000, 0, 0}},
         Picture({{kRed, kWhite, kRed, kWhite, kWhite, kWhite, kWhite, kWhite, kRed}})},
        {"4 bits",
         {.width = 3,
          .height = 1,
          .bits = 4,
          .coloursUsed = 4,
          .palette = four,
          .pixels = {0x12, 0x30, 0, 0}},
         Picture({{kRed, kGreen, kBlue}})},
        {"8 bits, index past a short table reads black",
         {.width = 3,
          .height = 1,
          .bits = 8,
          .coloursUsed = 2,
          .palette = {kWhite, kRed},
          .pixels = {1, 0, 200, 0}},
         Picture({{kRed, kWhite, kBlack}})},
        {"16 bits, 5-5-5 by default",
         {.width = 2, .height = 1, .bits = 16, .pixels = {0x00, 0x7C, 0x1F, 0x00}},
         Picture({{kRed, kBlue}})},
        {"16 bits, 5-6-5 bit fields",
         {.width = 2,
          .height = 1,
          .bits = 16,
          .compression = 3,
          .masks = {0xF800, 0x07E0, 0x001F},
          .pixels = {0xE0, 0x07, 0x10, 0x84}},
         Picture({{kGreen, Rgb(132, 130, 132)}})},
        {"32 bits, blue-green-red-unused by default",
         {.width = 1, .height = 1, .bits = 32, .pixels = {1, 2, 3, 4}},
         Picture({{Rgb(3, 2, 1)}})},
        {"32 bits, bit fields inside a 108-byte header",
         {.width = 1,
          .height = 1,
          .bits = 32,
          .compression = 3,
          .headerSize = 108,
          .masks = {0x000000FF, 0x0000FF00, 0x00FF0000},
          .pixels = {1, 2, 3, 4}},
         Picture({{Rgb(1, 2, 3)}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BmpReading read = ReadBmp(BuildBmp(c.fields));
        // On failure, the reader's message is printed alongside.
        ASSERT_TRUE(read.picture.has_value()) << read.failure;
        EXPECT_EQ(*read.picture, c.expected);
    }
}

// In RLE8, {2,1} is a run of two reds on the bottom row and {0,3,2,3,2,0} a literal of three
// padded to even. {0,0} ends the line, {0,2,2,1} moves right 2 and up 1, {1,3} puts one blue in
// the top row, and {0,1} ends. Skipped pixels read as white here.
TEST(BmpReader, RunLengthStreamsFillTheirRows) {
    const std::vector<Colour> palette = {kWhite, kRed, kGreen, kBlue};
    // Rows from the bottom: a run, a literal (padded), then end of line; a move; end of picture.
    BmpFields rle8{.width = 5,
                   .height = 3,
                   .bits = 8,
                   .compression = 1,
                   .coloursUsed = 4,
                   .palette = palette,
                   .pixels = {2, 1, 0, 3, 2, 3, 2, 0, 0, 0, 0, 2, 2, 1, 1, 3, 0, 1}};
    BmpReading read = ReadBmp(BuildBmp(rle8));
    ASSERT_TRUE(read.picture.has_value()) << read.failure;
    EXPECT_EQ(*read.picture, Picture({{kWhite, kWhite, kBlue, kWhite, kWhite},
                                      {kWhite, kWhite, kWhite, kWhite, kWhite},
                                      {kRed, kRed, kGreen, kBlue, kGreen}}));

    // RLE4: runs alternate two nibbles; a 3-pixel literal takes 2 bytes, already word aligned.
    BmpFields rle4{.width = 5,
                   .height = 2,
                   .bits = 4,
                   .compression = 2,
                   .coloursUsed = 4,
                   .palette = palette,
                   .pixels = {5, 0x12, 0, 0, 0, 3, 0x31, 0x20, 0, 1}};
    // In RLE4, {5,0x12} gives red, green, red, green, red. After end of line, the literal
    // {0,3,0x31,0x20} gives blue, red, green, and {0,1} ends.
    read = ReadBmp(BuildBmp(rle4));
    ASSERT_TRUE(read.picture.has_value()) << read.failure;
    EXPECT_EQ(*read.picture,
              Picture({{kBlue, kRed, kGreen, kWhite, kWhite}, {kRed, kGreen, kRed, kGreen, kRed}}));
}

// Every case must give no picture and exactly the expected message. Each row vector holds two
// padded 1-pixel rows, so only the cases that widen or heighten the picture run out of data.
TEST(BmpReader, DamagedOrUnsupportedFilesAreRefusedWithTheirMessage) {
    const std::vector<uint8_t> row = {0, 0, 0, 0, 0, 0, 0, 0};  // two padded 24-bit rows of 1 px
    struct Case {
        const char* name;
        BmpFields fields;
        const char* failure;
    } cases[] = {
        {"header size 12", {.headerSize = 12}, kBmpDataFailure},
        {"header size 56", {.headerSize = 56}, kBmpDataFailure},
        {"width 0", {.width = 0, .pixels = row}, kBmpDataFailure},
        {"width negative", {.width = -1, .pixels = row}, kBmpDataFailure},
        {"height 0", {.height = 0, .pixels = row}, kBmpDataFailure},
        {"palette count over 256", {.bits = 8, .coloursUsed = 257, .pixels = row}, kBmpDataFailure},
        {"palette past the file",
         {.bits = 8, .coloursUsed = 200, .pixelOffset = 54, .pixels = row},
         kBmpDataFailure},
        {"pixel offset past the file",
         {.width = 1, .pixelOffset = 1000, .pixels = row},
         kBmpDataFailure},
        {"rows past the end", {.width = 1, .height = 3, .pixels = row}, kBmpDataFailure},
        {"RLE8 run past its row",
         {.width = 2, .height = 1, .bits = 8, .compression = 1, .pixels = {3, 0, 0, 1}},
         kBmpDataFailure},
        {"RLE4 literal past its row",
         {.width = 2, .height = 1, .bits = 4, .compression = 2, .pixels = {0, 3, 0x11, 0x10, 0, 1}},
         kBmpDataFailure},
        {"RLE move past the picture",
         {.width = 2, .height = 1, .bits = 8, .compression = 1, .pixels = {0, 2, 0, 2, 0, 1}},
         kBmpDataFailure},
        {"RLE stream ends early",
         {.width = 2, .height = 2, .bits = 8, .compression = 1, .pixels = {2, 0, 0, 0}},
         kBmpDataFailure},
        {"2 bits", {.bits = 2, .pixels = row}, kBmpDibFailure},
        {"48 bits", {.bits = 48, .pixels = row}, kBmpDibFailure},
        {"JPEG inside", {.compression = 4, .pixels = row}, kBmpDibFailure},
        {"RLE8 on 24 bits", {.compression = 1, .pixels = row}, kBmpDibFailure},
        {"top-down RLE",
         {.height = -1, .bits = 8, .compression = 1, .pixels = {0, 1}},
         kBmpDibFailure},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BmpReading read = ReadBmp(BuildBmp(c.fields));
        EXPECT_FALSE(read.picture.has_value());
        EXPECT_EQ(read.failure, c.failure);
    }
    // A sound 1×1 file is 54 header bytes plus one padded 4-byte row. Cut to 53, even the header
    // is one byte short.
    std::vector<uint8_t> shortFile = BuildBmp({.width = 1, .height = 1, .pixels = {1, 2, 3, 0}});
    EXPECT_TRUE(ReadBmp(shortFile).picture.has_value());
    shortFile.resize(53);
    EXPECT_EQ(ReadBmp(shortFile).failure, kBmpDataFailure);
}

TEST(BmpReader, DamagedSampleFilesAreRefused) {
    for (const char* name :
         {"bmp_header_only.bmp", "bmp_huge_width.bmp", "bmp_negative_height_short.bmp",
          "bmp_offset_past_end.bmp", "bmp_palette_count_huge.bmp", "bmp_rle8_overrun.bmp",
          "bmp_zero_size.bmp"}) {
        SCOPED_TRACE(name);
        // NV_TEST_INPUTS is a path prefix joined to the file name as a string literal.
        std::optional<std::vector<uint8_t>> bytes =
            ReadWholeFile(std::string(NV_TEST_INPUTS "/") + name);
        ASSERT_TRUE(bytes.has_value());
        BmpReading read = ReadBmp(*bytes);
        EXPECT_FALSE(read.picture.has_value());
        EXPECT_EQ(read.failure, kBmpDataFailure);
    }
}

// 10000 is the largest side read. A negative height counts by its absolute value, so -10000 is
// read and -10001 refused like 10001.
TEST(BmpReader, SidesUpTo10000AreRead) {
    struct Case {
        int32_t width, height;
        bool readable;
    } cases[] = {{10000, 1, true},  {10001, 1, false}, {1, 10000, true},
                 {1, -10000, true}, {1, 10001, false}, {1, -10001, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        // Rows are 3 bytes per pixel rounded up to a multiple of 4: width 10000 gives 30000, width
        // 1 gives 4.
        const size_t stride = (3 * size_t(c.width) + 3) / 4 * 4;
        BmpFields fields{.width = c.width,
                         .height = c.height,
                         .pixels = std::vector<uint8_t>(stride * size_t(std::abs(c.height)), 7)};
        BmpReading read = ReadBmp(BuildBmp(fields));
        ASSERT_EQ(read.picture.has_value(), c.readable) << read.failure;
        if (c.readable) {
            EXPECT_EQ(read.picture->Dimensions(), (Size{c.width, std::abs(c.height)}));
            // Every stored byte is 7, so the last pixel reading Rgb(7, 7, 7) shows the whole
            // buffer was reached.
            EXPECT_EQ(read.picture->Pixel(c.width - 1, std::abs(c.height) - 1), Rgb(7, 7, 7));
        } else {
            EXPECT_EQ(read.failure, kBmpDataFailure);
        }
    }
}

// Sound files written by another hand reach our reader through the program's image loader.
TEST(BmpReader, SampleFilesOpenThroughTheImageLoader) {
    struct Case {
        const char* name;
        Bitmap expected;
    } cases[] = {
        {"valid_rle8_5x3.bmp", Picture({{kWhite, kWhite, kBlue, kWhite, kWhite},
                                        {kWhite, kWhite, kWhite, kWhite, kWhite},
                                        {kRed, kRed, kGreen, kBlue, kGreen}})},
        {"valid_rle4_5x2.bmp",
         Picture({{kBlue, kRed, kGreen, kWhite, kWhite}, {kRed, kGreen, kRed, kGreen, kRed}})},
        {"valid_bitfields16_2x1.bmp", Picture({{kGreen, Rgb(132, 130, 132)}})},
    };
    // The expected pictures match the RLE8, RLE4 and 5-6-5 cases built above, so these files must
    // decode the same through the loader.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<Bitmap> picture = LoadImageFile(std::string(NV_TEST_INPUTS "/") + c.name);
        ASSERT_TRUE(picture.has_value());
        EXPECT_EQ(*picture, c.expected);
    }
}

}  // namespace
}  // namespace nv
