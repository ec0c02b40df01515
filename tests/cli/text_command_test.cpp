// `notavista text`: the picture and the side file it saves, byte by byte.
#include <gtest/gtest.h>

#include "platform/colour.h"
#include "platform/cp932.h"
#include "platform/image_codec.h"
#include "tests/cli/cli_run.h"
#include "tests/support/little_endian.h"
#include "tests/support/pixel_count.h"

namespace nv::test {
namespace {

// Offsets in a side file: the record, then the text element (header, then its TextSpec).
constexpr size_t kState0 = 92, kState1 = 132, kDataSize = 212;
// The text element's 16-byte header comes first, so its TextSpec starts at kElement + 16.
constexpr size_t kElement = 243, kTextSpec = kElement + 16;

class TextCommand : public testing::Test {
  protected:
    TempFolder folder;
};

TEST_F(TextCommand, SideFileHoldsTheRecordAndTextElementOfTheSymbol) {
    const CliRun run =
        RunNotavista({"text", "x", "-o", folder / "Pic.PNG", "--size", "30", "--bold", "--italic",
                      "--color", "0000FF", "--background", "#ffff00"},
                     folder.Path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::vector<uint8_t> sym = FileBytes(folder.Path() / "Pic.sym");
    // 243 record bytes plus one 93-byte element, which is its 16-byte header and a 77-byte
    // TextSpec ending at kTextSpec + 76.
    ASSERT_EQ(sym.size(), 243u + 93u);

    EXPECT_EQ(sym[0], 1);                       // kind: text
    EXPECT_EQ(I16At(sym, 1), 1);                // elementCount
    EXPECT_EQ(sym[3], 0);                       // fileNameIndex: no file table in batch
    EXPECT_EQ(FieldAt(sym, 4, 43), "Pic.PNG");  // base name + extension, case as typed
    EXPECT_EQ(FieldAt(sym, 48, 32), ToCp932("テキスト"));
    EXPECT_EQ(I32At(sym, 80), 224);  // windowLeft, windowTop: where the desktop makes it
    EXPECT_EQ(I32At(sym, 84), 88);
    EXPECT_TRUE(
        std::equal(sym.begin() + kState0, sym.begin() + kState0 + 40, sym.begin() + kState1));
    // The hex digits "0000FF" are read in the order written, giving Rgb(0, 0, 0xFF), the colour
    // the text is drawn in.
    EXPECT_EQ(uint32_t(I32At(sym, kState1)), Rgb(0, 0, 0xFF));         // textColor
    EXPECT_EQ(uint32_t(I32At(sym, kState1 + 4)), Rgb(0xFF, 0xFF, 0));  // backColor
    // The window size is rebuilt from the state as left margin + bitmap + right margin, and the
    // same for height, and it must equal the record's size at offsets 88 and 90.
    const int marginLeft = I16At(sym, kState1 + 16), marginTop = I16At(sym, kState1 + 18);
    const int bitmapWidth = I16At(sym, kState1 + 20), bitmapHeight = I16At(sym, kState1 + 22);
    const int windowWidth = marginLeft + bitmapWidth + I16At(sym, kState1 + 24);
    const int windowHeight = marginTop + bitmapHeight + I16At(sym, kState1 + 26);
    EXPECT_EQ(I16At(sym, 88), windowWidth);
    EXPECT_EQ(I16At(sym, 90), windowHeight);
    // The data size at 212 covers exactly the one 93-byte element.
    EXPECT_EQ(I32At(sym, kDataSize), 93);

    EXPECT_EQ(sym[kElement], 1);              // elementKind
    EXPECT_EQ(I32At(sym, kElement + 1), 93);  // elementSize
    EXPECT_EQ(I16At(sym, kElement + 5), 0);   // elementX
    EXPECT_EQ(I16At(sym, kElement + 7), 0);   // elementY
    // The element is as large as the bitmap stored in the state, not as large as the window.
    EXPECT_EQ(I16At(sym, kElement + 9), bitmapWidth);
    EXPECT_EQ(I16At(sym, kElement + 11), bitmapHeight);
    EXPECT_EQ(sym[kElement + 13], 1);         // sourceKind: typed text
    EXPECT_EQ(I16At(sym, kElement + 14), 0);  // sourceItem

    EXPECT_EQ(FieldAt(sym, kTextSpec, 30), "x");
    // The size is stored as a float; 30 is inside the clamp range tested below, so it is kept.
    EXPECT_EQ(F32At(sym, kTextSpec + 30), 30.0f);
    // --bold gives a weight of 700.
    EXPECT_EQ(I16At(sym, kTextSpec + 34), 700);  // weight
    EXPECT_NE(I16At(sym, kTextSpec + 36), 0);    // italic
    EXPECT_EQ(I16At(sym, kTextSpec + 38), 0);    // underline
    EXPECT_EQ(I16At(sym, kTextSpec + 40), 0);    // strikeOut
    EXPECT_EQ(FieldAt(sym, kTextSpec + 42, 32), "Times New Roman");
    // The point size is derived with integer arithmetic: 72 * 30 / 96 = 2160 / 96, which truncates
    // to 22.
    EXPECT_EQ(sym[kTextSpec + 74], 72 * 30 / 96);  // pointSize
    EXPECT_EQ(sym[kTextSpec + 75], 128);           // charSet
    EXPECT_EQ(sym[kTextSpec + 76], 0);

    // The picture is the window: the bitmap at its margins on the back colour.
    const std::optional<Bitmap> picture = LoadImageFile(folder / "Pic.PNG");
    ASSERT_TRUE(picture);
    // The saved picture is the whole window, margins included.
    EXPECT_EQ(picture->Dimensions(), (Size{windowWidth, windowHeight}));
    // Pixel (0, 0) lies in the margin, so it shows the yellow background.
    EXPECT_EQ(picture->Pixel(0, 0), Rgb(0xFF, 0xFF, 0));
    // Anti-aliased edges may blend colours, so the test asks only that at least one pixel is pure
    // blue.
    EXPECT_GT(CountPixels(*picture, Rgb(0, 0, 0xFF)), 0) << "no pixel in the text colour";
}

// A small symbol sits centred in the 8 x 8 minimum window; every format is chosen by the
// extension and decodes at the window's size.
TEST_F(TextCommand, SavesEachFormatByItsExtensionAtTheWindowSize) {
    struct Case {
        const char* name;
        const char* side;
        std::string magic;
        bool lossless;
    };
    // "c.DIB" shows that the extension is matched regardless of case and that .dib is written as a
    // BMP. Only the two JPEG cases are lossy.
    const Case cases[] = {
        {"a.png", "a.sym", "\x89PNG", true},   {"b.bmp", "b.sym", "BM", true},
        {"c.DIB", "c.sym", "BM", true},        {"d.gif", "d.sym", "GIF8", true},
        {"e.jpg", "e.sym", "\xFF\xD8", false}, {"f.jpeg", "f.sym", "\xFF\xD8", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun run = RunNotavista(
            {"text", ".", "-o", folder / c.name, "--background", "00FF00"}, folder.Path());
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::vector<uint8_t> image = FileBytes(folder.Path() / c.name);
        ASSERT_GE(image.size(), c.magic.size());
        // Only the leading bytes of each file are compared with its format's signature.
        EXPECT_EQ(std::string(image.begin(), image.begin() + long(c.magic.size())), c.magic);

        const std::vector<uint8_t> sym = FileBytes(folder.Path() / c.side);
        // Every format gets the same 336-byte side file, 243 + 93, whatever the picture's format.
        ASSERT_EQ(sym.size(), 336u);
        EXPECT_EQ(FieldAt(sym, 4, 43), c.name);
        const int bitmapWidth = I16At(sym, kState1 + 20);
        const int marginLeft = I16At(sym, kState1 + 16), marginRight = I16At(sym, kState1 + 24);
        // The bitmap is narrower than 8, and equal margins pad it to at least 8 with the glyph
        // centred.
        EXPECT_LT(bitmapWidth, 8);
        EXPECT_GE(marginLeft + bitmapWidth + marginRight, 8);
        EXPECT_EQ(marginLeft, marginRight);

        const std::optional<Bitmap> picture = DecodeImage(image);
        ASSERT_TRUE(picture);
        // The decoded picture's size must equal the window size stored at offsets 88 and 90.
        EXPECT_EQ(picture->Width(), I16At(sym, 88));
        EXPECT_EQ(picture->Height(), I16At(sym, 90));
        // JPEG may shift colours, so the green corner is checked exactly only for the lossless
        // formats.
        if (c.lossless) {
            EXPECT_EQ(picture->Pixel(0, 0), Rgb(0, 0xFF, 0));
        }
    }
}

TEST_F(TextCommand, StoresWhatTheInputBoxWould) {
    struct Case {
        std::vector<std::string> options;
        size_t offset;  // inside the TextSpec
        std::string field;
    };
    const std::string longText(35, 'a');
    // The 35-character text is stored in a 30-byte field, and the font name in a 32-byte field at
    // offset 42.
    const Case cases[] = {
        {{longText}, 0, std::string(29, 'a')},  // cut to 29 bytes
        {{"x", "--font", "ＭＳ ゴシック"}, 42, ToCp932("ＭＳ ゴシック")},
        {{"√x"}, 0, ToCp932("√x")},
        {{"--", "--bold"}, 0, "--bold"},  // after "--" an option name is the text
    };
    for (const Case& c : cases) {
        // "-o" comes before the text here, so position on the command line does not matter.
        std::vector<std::string> args{"text", "-o", folder / "t.bmp"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const CliRun run = RunNotavista(args, folder.Path());
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::vector<uint8_t> sym = FileBytes(folder.Path() / "t.sym");
        // Offset 0 is the 30-byte text field; any other offset here is the 32-byte font name
        // field.
        EXPECT_EQ(FieldAt(sym, kTextSpec + c.offset, c.offset == 0 ? 30 : 32), c.field);
    }
}

TEST_F(TextCommand, ClampsTheSizeAsTheRendererDoes) {
    // Sizes are clamped to the range 8 to 250: 5 becomes 8, 300 becomes 250, and 22 is kept.
    for (auto [given, stored] : {std::pair{"5", 8.0f}, {"300", 250.0f}, {"22", 22.0f}}) {
        const CliRun run =
            RunNotavista({"text", "x", "--size", given, "-o", folder / "s.png"}, folder.Path());
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(F32At(FileBytes(folder.Path() / "s.sym"), kTextSpec + 30), stored) << given;
    }
}

TEST_F(TextCommand, SavingAgainReplacesTheSideFile) {
    for (int i = 0; i < 2; ++i)
        ASSERT_EQ(RunNotavista({"text", "x", "-o", folder / "r.png"}, folder.Path()).exitCode, 0);
    // After two saves the side file is still 336 bytes, so the second save replaces it rather than
    // appending.
    EXPECT_EQ(FileBytes(folder.Path() / "r.sym").size(), 336u);
}

TEST_F(TextCommand, FailuresGiveOneLineAndNoFiles) {
    struct Case {
        std::vector<std::string> args;
        std::string fragment;
    };
    const Case cases[] = {
        {{"text", "   ", "-o", folder / "blank.png"}, "文字が何も描かれません"},
        {{"text", "x", "-o", folder / "no/such/folder/x.png"}, "画像ファイルを書き込めません"},
        {{"text", "5€", "-o", folder / "blank.png"}, "この文字は使えません: €"},
    };
    for (const Case& c : cases) {
        const CliRun run = RunNotavista(c.args, folder.Path());
        EXPECT_EQ(run.exitCode, 1);
        // Each failure writes exactly one line to stderr and exits 1.
        ASSERT_EQ(Lines(run.err).size(), 1u) << run.err;
        EXPECT_NE(run.err.find(c.fragment), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
    // These checks come after the loop because the first and third cases both aim at blank.png.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "blank.png"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "blank.sym"));
}

}  // namespace
}  // namespace nv::test
