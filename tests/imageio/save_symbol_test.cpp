// Saving a symbol: the window picture, the path split and what a failed save leaves behind.
#include "imageio/save_symbol.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "imageio/stored_symbol.h"
#include "platform/files.h"
#include "platform/image_codec.h"
#include "symbols/image_symbol.h"

namespace nv {
namespace {

// Creates the folder under the user data folder if needed and returns it with a trailing slash, so
// callers can append file names directly.
std::string TestFolder(const char* name) {
    const std::string folder = UserDataFolder() + name + "/";
    std::filesystem::create_directories(folder);
    return folder;
}

// A simple symbol of one 16-byte element whose 5 x 1 bitmap holds the values 1..5.
SymbolRecord RecordWithMargins(int16_t left, int16_t right) {
    SymbolRecord record;
    record.kind = kKindImage;
    record.elementCount = 1;
    record.symbolName = "Image_001";
    SymbolState& state = record.states[0];
    state.backColor = 0xABCDEF;
    state.marginLeft = left;
    state.marginRight = right;
    state.bitmapWidth = 5;
    state.bitmapHeight = 1;
    state.data = ImageElementBytes(Bitmap(5, 1), kSourceImageFile);
    // dataSize follows the actual element bytes. states[1] is then a copy, so the base and current
    // states agree.
    record.dataSize = int32_t(state.data.size());
    record.states[1] = state;
    return record;
}

Bitmap Counting() {
    Bitmap bitmap(5, 1);
    // Pixel values 1..5 make each column identifiable in the scanline checks below.
    for (int x = 0; x < 5; ++x) bitmap.SetPixel(x, 0, Colour(x + 1));
    return bitmap;
}

TEST(SaveSymbol, SplitsThePathAtTheLastSlashAndTheNamesLastDot) {
    struct Case {
        const char* path;
        const char* folder;
        const char* base;
        const char* extension;
        const char* side;
    };
    // The folder is everything up to and including the last slash. The base name ends at the last
    // dot after that slash, so the dot in v1.2/ is not an extension and a.tar.gif keeps a.tar. The
    // side file is folder + base + .sym.
    const Case cases[] = {
        {"/web/img/Pic.PNG", "/web/img/", "Pic", ".PNG", "/web/img/Pic.sym"},
        {"a.tar.gif", "", "a.tar", ".gif", "a.tar.sym"},
        {"v1.2/graph", "v1.2/", "graph", "", "v1.2/graph.sym"},
        {"dir/.png", "dir/", "", ".png", "dir/.sym"},
    };
    for (const Case& c : cases) {
        const SavePathParts parts = SplitSavePath(c.path);
        EXPECT_EQ(parts.folder, c.folder) << c.path;
        EXPECT_EQ(parts.baseName, c.base) << c.path;
        EXPECT_EQ(parts.extension, c.extension) << c.path;
        EXPECT_EQ(SideFilePath(c.path), c.side);
    }
    // The .sym side-file extension and an empty extension map to no image format. Upper-case .JPEG
    // is accepted.
    EXPECT_FALSE(ImageFormatForExtension(".sym"));
    EXPECT_FALSE(ImageFormatForExtension(""));
    EXPECT_EQ(ImageFormatForExtension(".JPEG"), ImageFormat::Jpeg);
}

// Margins grow the picture on the back colour; a negative margin cuts the bitmap, as the
// window does.
TEST(SaveSymbol, WindowPictureIsTheBitmapAtItsMarginsOnTheBackColour) {
    // Left margin 2 + 5 pixels + right margin 1 = width 8, with the margins filled in the back
    // colour.
    const Bitmap grown = WindowPicture(RecordWithMargins(2, 1), Counting());
    ASSERT_EQ(grown.Dimensions(), (Size{8, 1}));
    const Colour back = 0xABCDEF;
    EXPECT_EQ(std::vector<Colour>(grown.Scanline(0).begin(), grown.Scanline(0).end()),
              (std::vector<Colour>{back, back, 1, 2, 3, 4, 5, back}));

    // Left margin -2 drops the columns holding 1 and 2, so 5 - 2 + 1 = 4 columns are left.
    const Bitmap cut = WindowPicture(RecordWithMargins(-2, 1), Counting());
    ASSERT_EQ(cut.Dimensions(), (Size{4, 1}));
    EXPECT_EQ(std::vector<Colour>(cut.Scanline(0).begin(), cut.Scanline(0).end()),
              (std::vector<Colour>{3, 4, 5, back}));

    // A margin of -5 cuts all five columns, and with a right margin of 0 nothing is left.
    EXPECT_TRUE(WindowPicture(RecordWithMargins(-5, 0), Counting()).Empty());
}

TEST(SaveSymbol, SideFileReadsBackAsTheRenamedSymbol) {
    const std::string folder = TestFolder("save_round_trip");
    SymbolRecord record = RecordWithMargins(1, 1);
    // A successful save renames the symbol to the file name, extension included.
    ASSERT_EQ(SaveSymbol(record, Counting(), folder + "Pic.bmp"), SaveError::None);
    EXPECT_EQ(record.symbolName, "Pic.bmp");

    const std::optional<Bitmap> picture = LoadImageFile(folder + "Pic.bmp");
    ASSERT_TRUE(picture);
    // Margins of 1 and 1 around 5 pixels give 7 columns.
    EXPECT_EQ(picture->Dimensions(), (Size{7, 1}));
    const std::optional<std::vector<uint8_t>> bytes = ReadWholeFile(folder + "Pic.sym");
    ASSERT_TRUE(bytes);
    const StoredSymbolRead read = ReadStoredSymbol(*bytes);
    ASSERT_TRUE(read.symbol) << read.error;
    // read.end equal to the file size means the side file holds exactly this one record.
    EXPECT_EQ(read.end, bytes->size());
    EXPECT_EQ(read.symbol->symbolName, "Pic.bmp");
    EXPECT_EQ(read.symbol->states[1].data, record.states[1].data);
}

TEST(SaveSymbol, JpegIsWrittenAtQualityNinety) {
    const std::string folder = TestFolder("save_jpeg");
    SymbolRecord record = RecordWithMargins(3, 3);
    ASSERT_EQ(SaveSymbol(record, Counting(), folder + "q.jpeg"), SaveError::None);
    // Compares the whole file with an in-memory JPEG encode of the same window picture at quality
    // 90.
    EXPECT_EQ(ReadWholeFile(folder + "q.jpeg"), EncodeJpeg(WindowPicture(record, Counting()), 90));
}

TEST(SaveSymbol, FailedSaveKeepsTheNameAndWritesNothing) {
    const std::string folder = TestFolder("save_failures");
    SymbolRecord record = RecordWithMargins(0, 0);
    // .tif has no mapped format, a missing subfolder stops the picture write, and a fully cut
    // picture is refused.
    EXPECT_EQ(SaveSymbol(record, Counting(), folder + "Pic.tif"), SaveError::NoExtension);
    EXPECT_EQ(SaveSymbol(record, Counting(), folder + "missing/Pic.png"),
              SaveError::ImageNotWritten);
    SymbolRecord empty = RecordWithMargins(-5, 0);
    EXPECT_EQ(SaveSymbol(empty, Counting(), folder + "Empty.png"), SaveError::EmptyPicture);
    EXPECT_EQ(record.symbolName, "Image_001");
    // After the three failures nothing is left in the folder, not even a side file.
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

// The side file cannot be replaced: the picture saved before stays as it was, and so does the
// symbol's name.
TEST(SaveSymbol, ASideFileThatCannotBeWrittenKeepsTheOldPictureAndTheName) {
    const std::string folder = TestFolder("save_keeps_old_pair");
    SymbolRecord record = RecordWithMargins(1, 1);
    ASSERT_EQ(SaveSymbol(record, Counting(), folder + "Pic.png"), SaveError::None);
    const std::optional<std::vector<uint8_t>> oldPicture = ReadWholeFile(folder + "Pic.png");
    // The first save wrote Pic.sym next to Pic.png. Making it read-only for the owner forces the
    // second save's side-file write to fail.
    std::filesystem::permissions(folder + "Pic.sym", std::filesystem::perms::owner_read);

    record.symbolName = "Renamed";
    // A different picture, with margins 4 and 4, would change Pic.png if it were written.
    const SaveOutcome outcome = SaveSymbolPicture(
        record, WindowPicture(RecordWithMargins(4, 4), Counting()), folder + "Pic.png");
    EXPECT_EQ(outcome.error, SaveError::SideFileNotWritten);
    // The reason is the side-file path followed by a fixed message.
    EXPECT_EQ(outcome.reason, folder + "Pic.sym: 読み取り専用のファイルです。");
    EXPECT_EQ(ReadWholeFile(folder + "Pic.png"), oldPicture);
    EXPECT_EQ(record.symbolName, "Renamed");
    // Owner rights are given back before removal, so a read-only Pic.sym cannot outlive the test
    // and make the next run's first save fail.
    std::filesystem::permissions(folder + "Pic.sym", std::filesystem::perms::owner_all);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace nv
