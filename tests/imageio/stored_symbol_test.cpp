/*
 * Pins down the stored-symbol byte layout. EncodeStoredSymbol writes a 243-byte header, then the
 * base state's element data padded with zeros to dataSize. Only when hasImage is -1 does it then
 * write the kept state's data and the snapshot as 4-byte pixels. The header carries the base
 * state's 40-byte entry twice, so the current state never reaches the bytes and ReadStoredSymbol
 * gives back both state entries equal to the base. ReadStoredSymbol parses from a given offset and
 * reports either the symbol with the offset where it ended, or an error text. WriteStoredSymbol
 * appends to a file and reports the record's byte range, and truncated or damaged length fields
 * must be refused.
 */
#include "imageio/stored_symbol.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "platform/files.h"

namespace nv {
namespace {

// A text symbol whose current state differs from its base state, as after a stretch.
SymbolRecord TextRecord() {
    SymbolRecord r;
    r.kind = kKindText;
    r.elementCount = 1;
    r.fileNameIndex = 3;
    r.symbolName = "Symbol261212_001";
    r.kindName = "テキスト";
    r.windowLeft = 228;
    r.windowTop = 118;
    r.windowWidth = 30;
    r.windowHeight = 20;
    // The byte counts in these tests (243 + 93) take kTextElementSize to be the 93 bytes the
    // element header below declares.
    r.dataSize = int32_t(kTextElementSize);
    StateData base(kTextElementSize, 0);
    PutElementHeader(base, 0,
                     {.elementKind = kKindText,
                      .elementSize = 93,
                      .elementWidth = 12,
                      .elementHeight = 14,
                      .sourceKind = kSourceTypedText});
    PutTextSpec(base, 0, TextSpec{.text = "x≦y", .pointSize = 16});
    r.states[1].textColor = 0x000080;
    r.states[1].bitmapWidth = 12;
    r.states[1].bitmapHeight = 14;
    r.states[1].data = base;
    // The current state copies the base, then differs in width, margin and one data byte, so a
    // test can tell which state was written.
    r.states[0] = r.states[1];
    r.states[0].bitmapWidth = 24;
    r.states[0].marginLeft = 3;
    r.states[0].data[30] = 0x77;  // the current data never reaches the file
    return r;
}

// The same symbol after a rotation: the pre-rotation state and a pixel snapshot.
SymbolRecord RotatedRecord() {
    SymbolRecord r = TextRecord();
    r.hasImage = -1;
    r.rotationAngle = 30;
    // The kept state differs from the base at data byte 5, so its position in the bytes can be
    // checked.
    r.states[2] = r.states[1];
    r.states[2].data[5] = 0x42;
    r.snapshotWidth = 3;
    r.snapshotHeight = 2;
    // A 3 x 2 snapshot adds 3 * 2 * 4 = 24 bytes.
    r.snapshot = Bitmap(3, 2, 0xFFFFFF);
    r.snapshot.SetPixel(1, 0, 0x123456);
    r.snapshot.SetPixel(2, 1, 0x000000);
    return r;
}

// What the reader gives back: both state entries describe the base state.
SymbolRecord AsStored(SymbolRecord r) {
    r.states[0] = r.states[1];
    return r;
}

TEST(StoredSymbol, RecordHoldsTheBaseStateTwiceThenTheBaseData) {
    const SymbolRecord record = TextRecord();
    const std::vector<uint8_t> bytes = EncodeStoredSymbol(record);
    ASSERT_EQ(bytes.size(), 243u + 93u);
    // The two 40-byte state entries, at 92 and at 132, are identical.
    EXPECT_EQ(0, std::memcmp(&bytes[92], &bytes[132], 40));
    EXPECT_EQ(bytes[108], 0);   // marginLeft of the base state, not the current 3
    EXPECT_EQ(bytes[112], 12);  // bitmapWidth likewise
    // The base data follows the header, so the 0x77 planted in the current data is absent.
    EXPECT_TRUE(std::equal(bytes.begin() + 243, bytes.end(), record.states[1].data.begin()));

    StoredSymbolRead read = ReadStoredSymbol(bytes);
    ASSERT_TRUE(read.symbol) << read.error;
    EXPECT_EQ(read.end, bytes.size());
    EXPECT_EQ(*read.symbol, AsStored(record));
}

TEST(StoredSymbol, RotatedSymbolCarriesItsKeptStateAndSnapshot) {
    const SymbolRecord record = RotatedRecord();
    const std::vector<uint8_t> bytes = EncodeStoredSymbol(record);
    ASSERT_EQ(bytes.size(), 243u + 93u + 93u + 4u * 3u * 2u);
    // The kept state's data follows the base data directly.
    EXPECT_EQ(bytes[243 + 93 + 5], 0x42);
    // Snapshot pixels are 4-byte COLORREFs from the top row: (1, 0) is the fifth..eighth byte.
    const size_t pixels = 243 + 93 + 93;
    // 0x123456 is written low byte first: 56 34 12 00.
    EXPECT_EQ(bytes[pixels + 4], 0x56);
    EXPECT_EQ(bytes[pixels + 5], 0x34);
    EXPECT_EQ(bytes[pixels + 6], 0x12);
    EXPECT_EQ(bytes[pixels + 7], 0x00);

    StoredSymbolRead read = ReadStoredSymbol(bytes);
    ASSERT_TRUE(read.symbol) << read.error;
    EXPECT_EQ(read.end, bytes.size());
    EXPECT_EQ(*read.symbol, AsStored(record));
}

TEST(StoredSymbol, DataShorterThanItsSizeIsPaddedNotOverread) {
    SymbolRecord record = TextRecord();
    record.states[1].data.resize(40);
    const std::vector<uint8_t> bytes = EncodeStoredSymbol(record);
    // Only 40 bytes exist, yet the record still holds dataSize = 93 bytes of data, the last 53 of
    // them zeros.
    ASSERT_EQ(bytes.size(), 243u + 93u);
    EXPECT_TRUE(
        std::all_of(bytes.begin() + 243 + 40, bytes.end(), [](uint8_t b) { return b == 0; }));
}

TEST(StoredSymbol, AppendsToTheFileAndAnswersItsOffsets) {
    const std::string path = UserDataFolder() + "stored_symbol_append.sym";
    // Removing any leftover file makes the first append start at offset 0.
    DeleteFile(path);
    std::optional<StoredSymbolRange> first = WriteStoredSymbol(path, TextRecord());
    std::optional<StoredSymbolRange> second = WriteStoredSymbol(path, RotatedRecord());
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->start, 0u);
    EXPECT_EQ(first->end, 243u + 93u);
    EXPECT_EQ(second->start, first->end);
    // The rotated record takes 243 + 2 * 93 + 24 = 453 bytes.
    EXPECT_EQ(second->end, second->start + 243u + 2u * 93u + 24u);

    std::optional<std::vector<uint8_t>> file = ReadWholeFile(path);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->size(), second->end);
    StoredSymbolRead a = ReadStoredSymbol(*file, first->start);
    StoredSymbolRead b = ReadStoredSymbol(*file, second->start);
    ASSERT_TRUE(a.symbol && b.symbol) << a.error << b.error;
    EXPECT_EQ(a.end, first->end);
    EXPECT_EQ(b.end, second->end);
    EXPECT_EQ(*a.symbol, AsStored(TextRecord()));
    EXPECT_EQ(*b.symbol, AsStored(RotatedRecord()));
    DeleteFile(path);
}

TEST(StoredSymbol, EveryTruncationIsRefused) {
    const std::vector<uint8_t> bytes = EncodeStoredSymbol(RotatedRecord());
    for (size_t length = 0; length < bytes.size(); ++length) {
        StoredSymbolRead read = ReadStoredSymbol(std::span(bytes).first(length));
        EXPECT_FALSE(read.symbol) << length;
        EXPECT_FALSE(read.error.empty()) << length;
    }
    // A start one past the end and the largest 64-bit start are refused as well.
    EXPECT_FALSE(ReadStoredSymbol(bytes, bytes.size() + 1).symbol);
    EXPECT_FALSE(ReadStoredSymbol(bytes, uint64_t(-1)).symbol);
}

TEST(StoredSymbol, DamagedLengthsAreRefused) {
    struct Damage {
        const char* what;
        size_t offset;
        std::vector<uint8_t> patch;
    };
    // Offsets used: 1 is the element count, 212 is dataSize, 233 is the snapshot width and 237 its
    // height, and 244 is the first element's size. Patches are little-endian, so FF FF FF 7F is
    // the largest positive 32-bit value and 30 75 is 30000.
    const Damage cases[] = {
        {"negative dataSize", 212, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"dataSize beyond the file", 212, {0xFF, 0xFF, 0xFF, 0x7F}},
        {"negative snapshot width", 233, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"snapshot wider than any bitmap", 233, {0x00, 0x00, 0x01, 0x00}},
        {"snapshot of 30000 x 30000", 233, {0x30, 0x75, 0, 0, 0x30, 0x75, 0, 0}},
        {"turned without a snapshot (0 x 0)", 233, {0, 0, 0, 0, 0, 0, 0, 0}},
        {"turned with a snapshot 0 pixels high", 237, {0, 0, 0, 0}},
        {"no elements", 1, {0x00, 0x00}},
        {"more elements than data", 1, {0x02, 0x00}},
        {"element of size 0", 243 + 1, {0, 0, 0, 0}},
        {"element past the data", 243 + 1, {94, 0, 0, 0}},
        {"negative element size", 243 + 1, {0xFF, 0xFF, 0xFF, 0xFF}},
    };
    const std::vector<uint8_t> good = EncodeStoredSymbol(RotatedRecord());
    ASSERT_TRUE(ReadStoredSymbol(good).symbol);
    for (const Damage& d : cases) {
        std::vector<uint8_t> bytes = good;
        // Each case patches a fresh copy, so damages never add up.
        std::copy(d.patch.begin(), d.patch.end(), bytes.begin() + ptrdiff_t(d.offset));
        StoredSymbolRead read = ReadStoredSymbol(bytes);
        EXPECT_FALSE(read.symbol) << d.what;
        EXPECT_FALSE(read.error.empty()) << d.what;
    }
}

TEST(StoredSymbol, ImageBlockOnlyFollowsWhenHasImageIsMinusOne) {
    SymbolRecord record = RotatedRecord();
    record.hasImage = 1;  // anything but -1 means no snapshot on disk
    const std::vector<uint8_t> bytes = EncodeStoredSymbol(record);
    EXPECT_EQ(bytes.size(), 243u + 93u);
    StoredSymbolRead read = ReadStoredSymbol(bytes);
    ASSERT_TRUE(read.symbol) << read.error;
    // With no block on disk, the reader leaves the snapshot and the kept state's data empty.
    EXPECT_TRUE(read.symbol->snapshot.Empty());
    EXPECT_TRUE(read.symbol->states[2].data.empty());
}

}  // namespace
}  // namespace nv
