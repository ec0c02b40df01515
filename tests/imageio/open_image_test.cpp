// Opening a picture file as a symbol: the side file first, else the picture decoded, cleaned
// and cropped; the messages of what cannot be opened, and damaged side files passed over.
#include "imageio/open_image.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>

#include "imageio/save_symbol.h"
#include "imageio/stored_symbol.h"
#include "platform/files.h"
#include "platform/image_codec.h"
#include "symbols/image_symbol.h"
#include "tests/support/test_folder.h"

namespace nv {
namespace {

constexpr Colour kWhite = 0xFFFFFF, kBlack = 0x000000;
// The message text expected for every file that cannot be read.
const char* const kDataFailure = "データの読み取りに失敗しました。";

// Offsets in a side file: the record (its base state at 132), then the first element.
constexpr size_t kKind = 0, kElementCount = 1, kFileNameIndex = 3, kState1 = 132, kDataSize = 212,
                 kHasImage = 221, kElement = 243;

// White paper with a black block and a red mark: the ink's box is x 10..17, y 8..12.
Bitmap Ink() {
    // The black block covers x 10..15 and y 8..11; the red pixel at (17, 12) stretches the box of
    // the ink to 8 by 5.
    Bitmap picture(40, 30, kWhite);
    picture.FillRect({10, 8, 6, 4}, kBlack);
    picture.SetPixel(17, 12, Rgb(200, 0, 0));
    return picture;
}

// The ink moved by (-10, -8): the block at the origin and the red pixel at (7, 4), in a 17 - 10 +
// 1 by 12 - 8 + 1 bitmap.
Bitmap InkCropped() {
    Bitmap cropped(8, 5, kWhite);
    cropped.FillRect({0, 0, 6, 4}, kBlack);
    cropped.SetPixel(7, 4, Rgb(200, 0, 0));
    return cropped;
}

// An uncompressed 24-bit TGA with its rows from the top.
std::vector<uint8_t> Tga(const Bitmap& picture) {
    // The 12-byte TGA header with image type 2 (uncompressed true colour) at byte 2; every other
    // header field is zero.
    std::vector<uint8_t> bytes = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // Width, then height, each as a 16-bit little-endian value.
    for (int side : {picture.Width(), picture.Height()}) {
        bytes.push_back(uint8_t(side));
        bytes.push_back(uint8_t(side >> 8));
    }
    bytes.push_back(24);
    // Descriptor bit 0x20 puts the origin at the top left, so the rows below are written from the
    // top.
    bytes.push_back(0x20);
    // Each pixel is stored in blue, green, red order.
    for (int y = 0; y < picture.Height(); ++y)
        for (Colour c : picture.Scanline(y))
            bytes.insert(bytes.end(), {uint8_t(BlueOf(c)), uint8_t(GreenOf(c)), uint8_t(RedOf(c))});
    return bytes;
}

class Opening : public ::testing::Test {
  protected:
    // The members are built in declaration order, so ws exists before registry takes its address;
    // the main window is created and shown before any symbol is opened.
    Opening() : ws(Mode::Scripted), registry(SymbolHost{.ws = &ws}) {
        registry.host.mainWindow = ws.CreateTopLevel("main", {0, 0, 800, 600}, 0xFBFDFE);
        ws.Show(registry.host.mainWindow);
        registry.host.dateYYMMDD = "260101";
    }

    std::string PathOf(const std::string& name) const { return folder.Path() + "/" + name; }
    // Writes raw bytes under the test folder and returns the path; a failed write is reported, but
    // the test goes on.
    std::string Write(const std::string& name, std::span<const uint8_t> bytes) {
        EXPECT_TRUE(WriteFileAtomically(PathOf(name), bytes));
        return PathOf(name);
    }
    std::string WritePicture(const std::string& name, const Bitmap& picture,
                             ImageFormat format = ImageFormat::Png) {
        EXPECT_TRUE(SaveImageFile(picture, PathOf(name), format));
        return PathOf(name);
    }
    // Opens a path directly with the fixture's state and no dialog.
    std::optional<int> Open(const std::string& path) {
        return LoadImageAsSymbol(registry, state, path);
    }
    // The side file a text symbol "x" leaves when saved as `name`.
    std::vector<uint8_t> SavedTextSymbol(const std::string& name, uint8_t fileNameIndex = 0) {
        // Creates the text symbol, gives it the file-name slot to be stored, saves it and deletes
        // its window, so only the files remain; the returned bytes are empty if no side file was
        // written.
        const int index = *NewTextSymbol(registry, "x");
        SymbolSlot& slot = registry.Slot(index);
        slot.record.fileNameIndex = fileNameIndex;
        EXPECT_EQ(SaveSymbol(slot.record, slot.bitmap, PathOf(name)), SaveError::None);
        DeleteSymbolWindow(registry, index);
        return ReadWholeFile(SideFilePath(PathOf(name))).value_or(std::vector<uint8_t>{});
    }
    // Returns null when no message has been shown yet.
    const RecordedMessage* LastMessage() const {
        return ws.Messages().empty() ? nullptr : &ws.Messages().back();
    }

    test::TestFolder folder;
    WindowSystem ws;
    SymbolRegistry registry;
    ImageOpenState state;
};

TEST_F(Opening, TheOpenDialogsAnswerBecomesTheCroppedPictureNamedAfterItsFile) {
    const std::string path = WritePicture("Ink.PNG", Ink());
    ws.QueueDialogAnswer(path);
    // The queued answer stands in for the user's choice in the open dialog.
    const std::optional<int> index = OpenImageFile(registry, state);
    ASSERT_TRUE(index);
    const SymbolSlot& slot = registry.Slot(*index);
    EXPECT_EQ(slot.bitmap, InkCropped());
    EXPECT_EQ(slot.record.kind, kKindImage);
    EXPECT_EQ(slot.record.elementCount, 1);
    EXPECT_EQ(slot.record.states[0].backColor, kWhite);
    EXPECT_EQ(slot.record.states[0].textColor, kBlack);
    EXPECT_EQ(slot.record.symbolName, "Ink.PNG");
    EXPECT_EQ(FilePathInSlot(registry, slot.record.fileNameIndex), path);
    EXPECT_EQ(state.openPattern, path);
    // The first element's header is read at offset 0 of the data of state 1.
    const std::optional<ElementHeader> header = ElementHeaderAt(slot.record.states[1].data, 0);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->sourceKind, kSourceImageFile);
    EXPECT_EQ(ImageElementPixels(slot.record.states[1].data, 0), InkCropped());
    EXPECT_EQ(ws.ClientRect(slot.window).x, kNewSymbolX);
    EXPECT_EQ(ws.ClientRect(slot.window).y, kNewSymbolY);
    EXPECT_TRUE(ws.IsVisible(slot.window));
    EXPECT_EQ(ws.BeepCount(), 0);

    // A cancelled dialog adds no symbol and keeps the open pattern from the previous success.
    ws.QueueDialogAnswer(std::nullopt);  // cancelled: nothing happens
    EXPECT_FALSE(OpenImageFile(registry, state));
    EXPECT_EQ(registry.symbolWindowCount, 1);
    EXPECT_EQ(state.openPattern, path);
}

TEST_F(Opening, TheExtensionChoosesTheLoaderAndTheContentTheDecoder) {
    const std::vector<uint8_t> png = EncodePng(Ink());
    const std::vector<uint8_t> pcx =
        *ReadWholeFile(std::string(NV_TEST_INPUTS) + "/magick/valid_colours_4x2.pcx");
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* title;  // nullptr: a symbol is made
    } cases[] = {
        {"x.TGA", Tga(Ink()), nullptr},
        {"png-inside.jpg", png, nullptr},
        {"x.pcx", pcx, nullptr},
        {"x.mag", png, "プラグインの必要"},
        {"x.xyz", png, "ファイル形式の不一致"},
        {"noext", png, "ファイル形式の不一致"},
    };
    for (const Case& c : cases) {
        // The count taken before each case lets it check for exactly one new message, or none.
        const size_t messages = ws.Messages().size();
        const std::optional<int> index = Open(Write(c.name, c.bytes));
        if (!c.title) {
            ASSERT_TRUE(index) << c.name;
            EXPECT_EQ(registry.Record(*index).symbolName, c.name);
            EXPECT_EQ(ws.Messages().size(), messages) << c.name;
            continue;
        }
        EXPECT_FALSE(index) << c.name;
        ASSERT_EQ(ws.Messages().size(), messages + 1) << c.name;
        EXPECT_EQ(LastMessage()->title, c.title) << c.name;
    }
    // Successful opens fill the user slots in order: the TGA, the PNG named .jpg, then the 4 by 2
    // PCX.
    EXPECT_EQ(registry.Slot(kFirstUserSymbol).bitmap, InkCropped());
    EXPECT_EQ(registry.Slot(kFirstUserSymbol + 1).bitmap, InkCropped());
    EXPECT_EQ(registry.Slot(kFirstUserSymbol + 2).bitmap.Dimensions(), (Size{4, 2}));
    // The loader message keeps its two lines; a refused file takes no slot.
    EXPECT_EQ(ws.Messages()[0].text,
              "このファイルは画像ローダープラグインを必要とします。\n"
              "詳細はヘルプのメニューバーの説明  ・ 開く　を参照下さい。");
    EXPECT_EQ(ws.Messages()[1].text, "処理対象となるファイル形式ではありません。");
    // The three files that opened took file-name slots 1 to 3, and the refused ones took none.
    EXPECT_EQ(registry.savedFileNames.nextSlot, 4);
    // Each of the three refused files beeps once.
    EXPECT_EQ(ws.BeepCount(), 3);
}

TEST_F(Opening, WhatHoldsNoPictureFailsAndLeavesNothingBehind) {
    // A FIFO named like a picture must fail rather than wait for a writer.
    const std::string fifo = PathOf("waiting.png");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Inputs: an all-white picture with no ink to crop, an empty file, a missing file, the FIFO,
    // corrupt PNG data and a BMP with a huge width.
    const std::string paths[] = {
        WritePicture("white.png", Bitmap(30, 20, kWhite)),
        Write("empty.bmp", {}),
        PathOf("missing.gif"),
        fifo,
        std::string(NV_TEST_INPUTS) + "/png_corrupt_data.png",
        std::string(NV_TEST_INPUTS) + "/bmp_huge_width.bmp",
    };
    for (const std::string& path : paths) {
        const int beeps = ws.BeepCount();
        EXPECT_FALSE(Open(path)) << path;
        ASSERT_NE(LastMessage(), nullptr);
        EXPECT_EQ(LastMessage()->title, "失敗") << path;
        EXPECT_EQ(LastMessage()->text, kDataFailure) << path;
        EXPECT_EQ(ws.BeepCount(), beeps + 1) << path;
    }
    // Failures leave no window, no symbol index and no file-name slot taken.
    EXPECT_EQ(registry.symbolWindowCount, 0);
    EXPECT_EQ(registry.nextSymbolIndex, kFirstUserSymbol);
    EXPECT_EQ(registry.savedFileNames.nextSlot, 1);
}

TEST_F(Opening, ASoundSideFileWinsOverTheReplacedPictureAndGetsAFreshSlot) {
    // The side file records slot 200, but the reopened symbol is given slot 1, the next free one
    // in this run.
    SavedTextSymbol("a.png", 200);  // a slot number of the run that saved it
    WritePicture("a.png", Ink());   // the picture changed since
    const std::optional<int> index = Open(PathOf("a.png"));
    ASSERT_TRUE(index);
    const SymbolRecord& record = registry.Record(*index);
    EXPECT_EQ(record.kind, kKindText);
    EXPECT_EQ(TextSpecAt(record.states[1].data, 0)->text, "x");
    EXPECT_EQ(record.symbolName, "a.png");
    EXPECT_EQ(record.fileNameIndex, 1);
    EXPECT_EQ(FilePathInSlot(registry, 1), PathOf("a.png"));
    EXPECT_EQ(state.openPattern, "*.bmp");  // the picture itself was not opened
    EXPECT_TRUE(ws.Messages().empty());
}

// A damage done to the side file of a text symbol "x".
struct Damage {
    const char* name;
    std::function<void(std::vector<uint8_t>&)> apply;
};

// Each helper writes a value's bytes in host order at a byte offset; at plus the value's size must
// lie within the vector.
void PutI16(std::vector<uint8_t>& b, size_t at, int16_t v) { std::memcpy(&b[at], &v, 2); }
void PutI32(std::vector<uint8_t>& b, size_t at, int32_t v) { std::memcpy(&b[at], &v, 4); }
void PutF32(std::vector<uint8_t>& b, size_t at, float v) { std::memcpy(&b[at], &v, 4); }

TEST_F(Opening, ADamagedSideFileLetsThePictureOpenInstead) {
    const Damage damages[] = {
        {"cut short", [](auto& b) { b.resize(300); }},
        {"record only", [](auto& b) { b.resize(243); }},
        {"data size past the file", [](auto& b) { PutI32(b, kDataSize, 1 << 30); }},
        {"negative data size", [](auto& b) { PutI32(b, kDataSize, -93); }},
        {"no elements", [](auto& b) { PutI16(b, kElementCount, 0); }},
        {"more elements than data", [](auto& b) { PutI16(b, kElementCount, 2); }},
        {"unknown kind of symbol", [](auto& b) { b[kKind] = 0; }},
        {"unknown kind of element", [](auto& b) { b[kElement] = 9; }},
        {"text element too short", [](auto& b) { PutI32(b, kElement + 1, 40); }},
        {"font size not a number",
         [](auto& b) { PutF32(b, kElement + 46, std::numeric_limits<float>::quiet_NaN()); }},
        {"infinite font size",
         [](auto& b) { PutF32(b, kElement + 46, std::numeric_limits<float>::infinity()); }},
        {"no bitmap width", [](auto& b) { PutI16(b, kState1 + 20, 0); }},
        {"negative bitmap height", [](auto& b) { PutI16(b, kState1 + 22, -5); }},
        {"window wider than 32767", [](auto& b) { PutI16(b, kState1 + 24, 32767); }},
        {"window of no width", [](auto& b) { PutI16(b, kState1 + 16, -400); }},
        {"snapshot without its bytes", [](auto& b) { PutI16(b, kHasImage, -1); }},
    };
    // Every damage is applied to a fresh copy of this undamaged side file.
    const std::vector<uint8_t> sound = SavedTextSymbol("a.png");
    // 243 bytes of record and one 93-byte text element; the damage that sets the data size to -93
    // refers to this size.
    ASSERT_EQ(sound.size(), 243u + 93u);
    WritePicture("a.png", Ink());
    for (const Damage& damage : damages) {
        std::vector<uint8_t> bytes = sound;
        damage.apply(bytes);
        // a.sym is the side file looked for beside a.png, and each pass overwrites it.
        Write("a.sym", bytes);
        const std::optional<int> index = Open(PathOf("a.png"));
        ASSERT_TRUE(index) << damage.name;
        EXPECT_EQ(registry.Record(*index).kind, kKindImage) << damage.name;
        EXPECT_EQ(registry.Slot(*index).bitmap, InkCropped()) << damage.name;
    }
    // Falling back to the picture shows no message for any damage.
    EXPECT_TRUE(ws.Messages().empty());

    // Neither a FIFO nor a folder named like the side file is waited on or read.
    std::filesystem::remove(PathOf("a.sym"));
    // A FIFO in the side file's place must not block the open.
    ASSERT_EQ(::mkfifo(PathOf("a.sym").c_str(), 0600), 0);
    EXPECT_EQ(registry.Record(Open(PathOf("a.png")).value_or(0)).kind, kKindImage);
    std::filesystem::remove(PathOf("a.sym"));
    // A folder in the side file's place is passed over as well.
    std::filesystem::create_directory(PathOf("a.sym"));
    EXPECT_EQ(registry.Record(Open(PathOf("a.png")).value_or(0)).kind, kKindImage);
}

TEST_F(Opening, AnImageElementClaimingMorePixelsThanItHoldsIsDamage) {
    // Saves an image symbol of the cropped ink, then replaces the picture with a 9 by 9 black
    // block, so the result shows which file was read.
    const int image = *NewImageSymbol(registry, *CleanAndCrop(Ink()), kSourceImageFile);
    SymbolSlot& slot = registry.Slot(image);
    ASSERT_EQ(SaveSymbol(slot.record, slot.bitmap, PathOf("i.png")), SaveError::None);
    std::vector<uint8_t> side = *ReadWholeFile(PathOf("i.sym"));
    WritePicture("i.png", Bitmap(9, 9, kBlack));  // the picture beside it now: one black block
    const std::optional<int> sound = Open(PathOf("i.png"));
    ASSERT_TRUE(sound);
    EXPECT_EQ(registry.Slot(*sound).bitmap, InkCropped());
    // Offset 16 inside the element holds the pixel width; 9 claims more pixels than the 8 stored
    // columns hold.
    PutI16(side, kElement + 16, 9);  // width 9 where 8 columns were stored
    Write("i.sym", side);
    const std::optional<int> damaged = Open(PathOf("i.png"));
    ASSERT_TRUE(damaged);
    // The damaged side file is passed over, and the all-black picture keeps its full 9 by 9 when
    // cropped.
    EXPECT_EQ(registry.Slot(*damaged).bitmap.Dimensions(), (Size{9, 9}));
}

}  // namespace
}  // namespace nv
