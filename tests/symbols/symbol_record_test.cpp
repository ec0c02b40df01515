/*
 * Checks the byte layout of a symbol record: a 243-byte block whose every field, including three
 * 40-byte states, sits at a fixed little-endian offset, and which reads back into an equal record.
 * Handle fields are written as zero and skipped on reading, and input one byte short is refused.
 * The same file checks the 16-byte element header and the text spec inside a state's data, how
 * text is cut to fit a CP932 field, the tag and name for each kind value, and copying one state
 * over another while keeping the target's data.
 */
#include "symbols/symbol_record.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/cp932.h"
#include "tests/support/little_endian.h"

namespace nv {
namespace {

// A record whose every field holds a value of its own, so a field written at the wrong offset
// or width shows up as a wrong byte somewhere.
SymbolRecord DistinctRecord() {
    SymbolRecord r;
    r.kind = 5;
    r.elementCount = 0x0302;
    r.fileNameIndex = 0x04;
    r.symbolName = "Symbol261212_007";
    r.libraryFlag0 = 0x2F;
    r.kindName = "テキストとグラフ";
    r.windowLeft = -0x11223344;
    r.windowTop = 0x55667788;
    r.windowWidth = 0x1234;
    r.windowHeight = -2;
    // Each state i adds k = 0x10, 0x20 or 0x30 to its values, so a state written at another
    // state's offset also shows a wrong byte.
    for (int i = 0; i < 3; ++i) {
        SymbolState& s = r.states[size_t(i)];
        const uint8_t k = uint8_t(0x10 * (i + 1));
        // For state 0 this gives 0x00A1B2C3 + 0x10 = 0x00A1B2D3, the value the offset table
        // expects at byte 92.
        s.textColor = 0x00A1B2C3u + k;
        s.backColor = 0x00D4E5F6u + k;
        s.windowSizeOnly = uint8_t(k + 1);
        s.flag9 = uint8_t(k + 2);
        s.stretchMode = uint8_t(k + 3);
        s.lineWidth = uint8_t(k + 4);
        s.antialias = uint8_t(k + 5);
        s.flag13 = uint8_t(k + 6);
        // Negative margins are stored as 16-bit two's complement: -0x10 becomes 0xFFF0.
        s.marginLeft = int16_t(-k);
        s.marginTop = int16_t(k + 7);
        s.bitmapWidth = int16_t(0x100 + k);
        s.bitmapHeight = int16_t(0x200 + k);
        s.marginRight = int16_t(k + 8);
        s.marginBottom = int16_t(-k - 9);
        s.boldFlag = uint8_t(k + 10);
    }
    r.dataSize = 0x0BADF00D;
    r.libraryBytes = {0xE0, 0xE1, 0xE2, 0xE3, 0xE4};
    // -1 in the 2-byte hasImage field is written as 0xFFFF.
    r.hasImage = -1;
    r.rotationAngle = -359;
    r.snapshotWidth = 0x01020304;
    r.snapshotHeight = 0x05060708;
    r.imageField = 0x7ABC;
    return r;
}

TEST(SymbolRecordBytes, EveryFieldSitsAtItsOffset) {
    const std::vector<uint8_t> bytes = SymbolRecordBytes(DistinctRecord());
    // The whole record is 243 bytes, and imageField takes the last two (241 and 242).
    ASSERT_EQ(bytes.size(), 243u);
    struct Field {
        const char* name;
        size_t offset;
        size_t width;
        uint64_t value;
    };
    // Each state takes 40 bytes, so state 0 starts at 92, state 1 at 132 and state 2 at 172, and
    // dataSize follows at 212. The dataHeap and data slots of each state, and the two snapshot
    // handles, are expected to be zero.
    const Field fields[] = {
        {"kind", 0, 1, 5},
        {"elementCount", 1, 2, 0x0302},
        {"fileNameIndex", 3, 1, 0x04},
        {"libraryFlag0", 47, 1, 0x2F},
        {"windowLeft", 80, 4, uint32_t(-0x11223344)},
        {"windowTop", 84, 4, 0x55667788},
        {"windowWidth", 88, 2, 0x1234},
        {"windowHeight", 90, 2, 0xFFFE},
        {"states[0].textColor", 92, 4, 0x00A1B2D3},
        {"states[0].backColor", 96, 4, 0x00D4E606},
        {"states[0].windowSizeOnly", 100, 1, 0x11},
        {"states[0].flag9", 101, 1, 0x12},
        {"states[0].stretchMode", 102, 1, 0x13},
        {"states[0].lineWidth", 103, 1, 0x14},
        {"states[0].antialias", 104, 1, 0x15},
        {"states[0].flag13", 105, 1, 0x16},
        {"states[0] padding", 106, 2, 0},
        {"states[0].marginLeft", 108, 2, 0xFFF0},
        {"states[0].marginTop", 110, 2, 0x17},
        {"states[0].bitmapWidth", 112, 2, 0x110},
        {"states[0].bitmapHeight", 114, 2, 0x210},
        {"states[0].marginRight", 116, 2, 0x18},
        {"states[0].marginBottom", 118, 2, uint16_t(-0x19)},
        {"states[0].dataHeap", 120, 4, 0},
        {"states[0].data", 124, 4, 0},
        {"states[0].boldFlag", 128, 1, 0x1A},
        {"states[0] tail", 129, 3, 0},
        {"states[1].textColor", 132, 4, 0x00A1B2E3},
        {"states[1].marginLeft", 148, 2, 0xFFE0},
        {"states[1].boldFlag", 168, 1, 0x2A},
        {"states[2].textColor", 172, 4, 0x00A1B2F3},
        {"states[2].marginBottom", 198, 2, uint16_t(-0x39)},
        {"states[2].boldFlag", 208, 1, 0x3A},
        {"dataSize", 212, 4, 0x0BADF00D},
        {"libraryBytes", 216, 5, 0xE4E3E2E1E0},
        {"hasImage", 221, 2, 0xFFFF},
        {"rotationAngle", 223, 2, uint16_t(-359)},
        {"snapshotHeap", 225, 4, 0},
        {"snapshotData", 229, 4, 0},
        {"snapshotWidth", 233, 4, 0x01020304},
        {"snapshotHeight", 237, 4, 0x05060708},
        {"imageField", 241, 2, 0x7ABC},
    };
    // Signed fields are compared as their unsigned little-endian bit patterns. The field name is
    // streamed so that a failure names the field.
    for (const Field& f : fields)
        EXPECT_EQ(test::LittleEndianAt(bytes, f.offset, f.width), f.value) << f.name;

    // The name field runs from byte 4 through byte 46, and its last byte is zero even though the
    // 16-character name leaves room to spare.
    EXPECT_EQ(test::FieldAt(bytes, 4, 43), "Symbol261212_007");
    EXPECT_EQ(bytes[46], 0);
    // The kind name is stored in CP932 in a 32-byte field at 48, which ends just before windowLeft
    // at 80.
    EXPECT_EQ(test::FieldAt(bytes, 48, 32), ToCp932("テキストとグラフ"));
}

TEST(SymbolRecordBytes, ReadsBackWhatItWrote) {
    const SymbolRecord record = DistinctRecord();
    std::optional<SymbolRecord> back = ParseSymbolRecord(SymbolRecordBytes(record));
    ASSERT_TRUE(back);
    // Comparing the parsed record with the original checks every field, strings and library bytes
    // included.
    EXPECT_EQ(*back, record);
}

TEST(SymbolRecordBytes, ForeignHandlesAreIgnoredAndWrittenAsZero) {
    std::vector<uint8_t> bytes = SymbolRecordBytes(DistinctRecord());
    // These are the heap and data handles of the three states (120/124, 160/164, 200/204) and the
    // two snapshot handles. Garbage in them must not reach the parsed record, and writing that
    // record again must give zeros.
    for (size_t offset : {120u, 124u, 160u, 164u, 200u, 204u, 225u, 229u})
        std::memset(&bytes[offset], 0x5A, 4);
    std::optional<SymbolRecord> back = ParseSymbolRecord(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(SymbolRecordBytes(*back), SymbolRecordBytes(DistinctRecord()));
}

TEST(SymbolRecordBytes, ShortInputIsRefused) {
    std::vector<uint8_t> bytes = SymbolRecordBytes(DistinctRecord());
    // 242 bytes, one short of a full record.
    bytes.pop_back();
    EXPECT_FALSE(ParseSymbolRecord(bytes));
}

TEST(ElementData, HeaderAndTextSpecSitAtTheirOffsets) {
    // The buffer is exactly one text element long, 93 bytes, as the size check below confirms.
    StateData data(kTextElementSize, 0);
    PutElementHeader(data, 0,
                     {.elementKind = 1,
                      .elementSize = 93,
                      .elementX = -3,
                      .elementY = 4,
                      .elementWidth = 0x0506,
                      .elementHeight = 7,
                      .sourceKind = 8,
                      .sourceItem = 0x0A09});
    TextSpec spec;
    spec.text = "x≦α";
    spec.fontSize = 22.5f;
    spec.weight = 700;
    spec.italic = 1;
    spec.underline = 2;
    spec.strikeOut = 3;
    spec.fontName = "ＭＳ ゴシック";
    spec.pointSize = 16;
    spec.charSet = 128;
    PutTextSpec(data, 0, spec);
    ASSERT_EQ(data.size(), 93u);

    // Byte 0 is the kind, bytes 1–4 the size 93, and bytes 5–6 the x of -3 (0xFFFD). Then come y,
    // width 0x0506 and height as 16-bit values, one byte of source kind, and the source item
    // 0x0A09 in bytes 14–15.
    const uint8_t header[16] = {1, 93, 0, 0, 0, 0xFD, 0xFF, 4, 0, 6, 5, 7, 0, 8, 9, 10};
    EXPECT_EQ(0, std::memcmp(data.data(), header, 16));
    // The text spec starts right after the header, with a 30-byte CP932 text field followed by a
    // 4-byte float size at 46.
    EXPECT_EQ(test::FieldAt(data, 16, 30), ToCp932("x≦α"));
    EXPECT_EQ(test::F32At(data, 16 + 30), 22.5f);
    // The weight 700 is 0x02BC, stored low byte first in bytes 50–51.
    EXPECT_EQ(data[16 + 34], 0xBC);  // 700
    EXPECT_EQ(data[16 + 35], 0x02);
    EXPECT_EQ(data[16 + 36], 1);
    EXPECT_EQ(data[16 + 38], 2);
    EXPECT_EQ(data[16 + 40], 3);
    // Italic, underline and strike-out each sit two bytes apart. The 32-byte face name follows at
    // 58, and point size and character set take bytes 90 and 91.
    EXPECT_EQ(test::FieldAt(data, 16 + 42, 32), ToCp932("ＭＳ ゴシック"));
    EXPECT_EQ(data[16 + 74], 16);
    EXPECT_EQ(data[16 + 75], 128);
    // The last byte of the 93 stays zero.
    EXPECT_EQ(data[16 + 76], 0);

    // Reading the spec back gives every field that was put.
    EXPECT_EQ(TextSpecAt(data, 0), spec);
    EXPECT_EQ(ElementHeaderAt(data, 0)->sourceItem, 0x0A09);
}

TEST(ElementData, AccessorsRefuseElementsReachingPastTheData) {
    // 92 bytes is enough for a 16-byte header but one byte short of a text element.
    StateData data(kTextElementSize - 1, 0);
    EXPECT_TRUE(ElementHeaderAt(data, 0));
    EXPECT_FALSE(TextSpecAt(data, 0));
    // Only 15 bytes remain from this offset, one fewer than a header needs.
    EXPECT_FALSE(ElementHeaderAt(data, data.size() - 15));
    // An offset this large must be refused rather than wrap around when the header length is added
    // to it.
    EXPECT_FALSE(ElementHeaderAt(data, size_t(-1)));
}

TEST(TextFields, CutBeforeADoubleByteCharacterNotThroughIt) {
    struct Case {
        std::string text;
        size_t field;
        std::string stored;
    };
    const std::string ascii28(28, 'a');
    // A field of n bytes holds at most n - 1 bytes of text. In the first case あ, two bytes in
    // CP932, would need bytes 28 and 29, so it is dropped whole. In the last case ① and Ⅰ take 4
    // of the 5 bytes, and ㍉ would need 6.
    const Case cases[] = {
        {ascii28 + "あ", 30, ascii28},         // あ would take bytes 28 and 29
        {ascii28 + "bあ", 30, ascii28 + "b"},  // exactly 29 bytes
        {std::string(27, 'a') + "あい", 30, std::string(27, 'a') + "あ"},
        {"short", 30, "short"},
        {"①Ⅰ㍉㌔", 6, "①Ⅰ"},
    };
    for (const Case& c : cases) {
        const std::string cp932 = FitToField(c.text, c.field);
        // One byte of every field stays free.
        EXPECT_LE(cp932.size(), c.field - 1) << c.text;
        EXPECT_EQ(FromCp932(cp932), c.stored) << c.text;
    }
}

TEST(Kinds, TagsAndNamesFollowTheKindBits) {
    // Kinds are bit sets (1 text, 2 image, 4 graph), so kind 3 is text and image; both arrays are
    // indexed by kind - 1.
    const char* tags[] = {"Symbol", "Image", "SymIma", "Graph", "SymGra", "ImaGra", "SyImGr"};
    const char* names[] = {
        "テキスト",         "イメージ",         "テキストとイメージ",        "グラフ",
        "テキストとグラフ", "イメージとグラフ", "テキストとイメージとグラフ"};
    for (int kind = 1; kind <= 7; ++kind) {
        EXPECT_EQ(KindTag(kind), tags[kind - 1]);
        EXPECT_EQ(KindName(kind), names[kind - 1]);
        // Each CP932 kind name is strictly shorter than its field, which leaves room for the zero
        // byte.
        EXPECT_LT(ToCp932(names[kind - 1]).size(), kKindNameField);
    }
    // Kinds outside 1..7 give an empty tag and an empty name.
    EXPECT_EQ(KindTag(0), "");
    EXPECT_EQ(KindName(8), "");
}

TEST(States, CopyKeepingHeapCopiesFieldsButNotData) {
    SymbolRecord r = DistinctRecord();
    r.states[0].data = {1, 2, 3};
    r.states[1].data = {9};
    // State 1 takes every field of state 0 except its data, which stays {9}, and state 0 is left
    // unchanged.
    CopyStateKeepingHeap(r, 0, 1);
    EXPECT_EQ(r.states[1].data, StateData{9});
    EXPECT_EQ(r.states[0].data, (StateData{1, 2, 3}));
    SymbolState expected = r.states[0];
    expected.data = {9};
    EXPECT_EQ(r.states[1], expected);
}

}  // namespace
}  // namespace nv
