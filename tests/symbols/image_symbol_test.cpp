// Image symbols: the element that keeps the pixels, and the record around it.
#include "symbols/image_symbol.h"

#include <gtest/gtest.h>

namespace nv {
namespace {

TEST(ImageElement, KeepsThePixelsAsRedGreenBlueZero) {
    Bitmap picture(3, 2, 0x00FFFFFF);
    picture.SetPixel(1, 0, 0x00112233);
    const StateData bytes = ImageElementBytes(picture, kSourceFlattened, 7);
    // 16 header bytes, then the 8-byte size block, then 4 bytes for each of the 3 × 2 pixels: 48
    // bytes in all, the size the header records.
    ASSERT_EQ(bytes.size(), 16u + 8 + 4 * 6);
    const ElementHeader header = *ElementHeaderAt(bytes, 0);
    // The fields are kind, element size, x, y, width, height, source kind and source item; the
    // source item 7 is the third argument to ImageElementBytes.
    EXPECT_EQ(header, (ElementHeader{kKindImage, 48, 0, 0, 3, 2, kSourceFlattened, 7}));
    // After the header, the width 3 and height 2 are stored as 16-bit little-endian values,
    // followed by four zero bytes.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 16, bytes.begin() + 24),
              (std::vector<uint8_t>{3, 0, 2, 0, 0, 0, 0, 0}));
    // Rows are stored from row 0 at offset 24, so pixel (1, 0) starts at 24 + 4 × 1 = 28, with its
    // low byte first and a zero high byte last.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 28, bytes.begin() + 32),
              (std::vector<uint8_t>{0x33, 0x22, 0x11, 0}));
    // Reading the element back gives the whole bitmap, pixel for pixel.
    EXPECT_EQ(ImageElementPixels(bytes, 0), picture);
}

TEST(ImageElement, SizesThatDoNotFitTheElementAreRefused) {
    StateData bytes = ImageElementBytes(Bitmap(3, 2, 0), kSourceImageFile);
    StateData wide = bytes;
    // Byte 16 is the low byte of the stored width, so the claimed columns need 4 × 4 × 2 = 32
    // pixel bytes where only 24 are present.
    wide[16] = 4;  // four columns claimed, three stored
    EXPECT_EQ(ImageElementPixels(wide, 0), std::nullopt);
    StateData negative = bytes;
    // Both bytes of the 16-bit height become 0xFF; read as a signed value, that is -1.
    negative[18] = 0xFF;
    negative[19] = 0xFF;
    EXPECT_EQ(ImageElementPixels(negative, 0), std::nullopt);
    // One byte short of the 48 the header and sizes call for.
    StateData cut(bytes.begin(), bytes.end() - 1);
    EXPECT_EQ(ImageElementPixels(cut, 0), std::nullopt);
}

TEST(NewImageSymbol, TakesTheCleanedColoursAndOneElement) {
    WindowSystem ws(Mode::Headless);
    SymbolHost host;
    host.ws = &ws;
    // The date goes into the generated name, as the symbolName check below shows.
    host.dateYYMMDD = "261212";
    SymbolRegistry registry(host);
    Bitmap picture(4, 12, 0x00FF0000);
    const std::optional<int> index =
        NewImageSymbol(registry, {picture, 0x00FF0000, 0x000000FF}, kSourceFlattened);
    ASSERT_TRUE(index);
    const SymbolRecord& r = registry.Record(*index);
    EXPECT_EQ(r.kind, kKindImage);
    EXPECT_EQ(r.kindName, "イメージ");
    EXPECT_EQ(r.symbolName, "Image261212_001");
    EXPECT_EQ(r.elementCount, 1);
    // One element of 4 × 12 pixels: 16 + 8 + 192 = 216 bytes.
    EXPECT_EQ(r.dataSize, int32_t(16 + 8 + 4 * 48));
    EXPECT_EQ(r.states[1].backColor, 0x00FF0000u);
    EXPECT_EQ(r.states[1].textColor, 0x000000FFu);
    // A narrow picture sits centred in the smallest window.
    EXPECT_EQ(r.states[1].marginLeft, 2);
    // The picture is 4 pixels wide and the window 8, so each side keeps a margin of 2.
    EXPECT_EQ(r.states[1].WindowWidth(), 8);
    EXPECT_EQ(ImageElementPixels(r.states[1].data, 0), picture);
    // Both states hold the same element bytes.
    EXPECT_EQ(r.states[0].data, r.states[1].data);
}

}  // namespace
}  // namespace nv
