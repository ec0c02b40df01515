/*
 * Tests the symbol registry: text symbols made from a string or from render inputs, the steps
 * every symbol maker shares, and the index and name-serial counters. It also covers status-bar
 * texts, deletion, the last usable index, and rollback when the surrounding program throws during
 * creation. The fixture gives the registry a host on a scripted window system with a shown main
 * window. Its callbacks record each reported live-window count and each deleted index, so tests
 * can check the order of those notifications.
 */
#include "symbols/symbol_registry.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <utility>

#include "platform/window_system.h"

namespace nv {
namespace {

constexpr Colour kWhite = 0xFFFFFF;

class RegistryTest : public testing::Test {
  protected:
    // The registry is declared after ws, so ws is already constructed when MakeHost creates the
    // main window on it.
    RegistryTest() : ws(Mode::Scripted), registry(MakeHost()) {}

    SymbolHost MakeHost() {
        SymbolHost host;
        host.ws = &ws;
        host.mainWindow = ws.CreateTopLevel("main", {100, 100, 900, 700}, 0xF0F0F0);
        ws.Show(host.mainWindow);
        // Called with the number of live symbol windows after each change; tests compare the full
        // sequence.
        host.onCountChanged = [this](int count) { counts.push_back(count); };
        host.onSymbolDeleted = [this](int index) { deleted.push_back(index); };
        host.dateYYMMDD = "261212";
        return host;
    }

    // An image symbol made through the steps every maker shares.
    int MakeImageSymbol(Size size) {
        // Uses the index the registry hands out next; later tests rely on the next symbol taking
        // index + 1 after this one.
        const int index = registry.nextSymbolIndex;
        SymbolRecord& record = registry.Record(index);
        record.kind = kKindImage;
        record.elementCount = 1;
        // One image element: a 16-byte header, an 8-byte size block and 4 bytes per pixel. For 20
        // × 10 that is 16 + 8 + 800 = 824 bytes.
        record.dataSize = int32_t(kElementHeaderSize + 8 + 4 * size.width * size.height);
        // Only states 0 and 1 get element data.
        for (int i = 0; i < 2; ++i) {
            record.states[size_t(i)].data.assign(size_t(record.dataSize), 0);
            PutElementHeader(record.states[size_t(i)].data, 0,
                             {.elementKind = kKindImage, .elementSize = record.dataSize});
        }
        // The steps run in the order the makers share: window first, then the kind name, then the
        // symbol name that uses the kind and the serial, and last the bitmap and source.
        EXPECT_TRUE(CreateSymbolWindow(registry, index));
        SetKindName(registry, index);
        MakeSymbolName(registry, index);
        FinishSymbol(registry, index, Bitmap(size.width, size.height, 0x00FF00), kSourceImageFile,
                     0);
        return index;
    }

    // The new symbol's index; a failure is reported and lands on a work slot, never past a table.
    int Made(std::optional<int> index) {
        if (!index) ADD_FAILURE() << "no symbol was made";
        // Falling back to index 0 lets a test go on after the reported failure.
        return index.value_or(0);
    }

    WindowSystem ws;
    std::vector<int> counts;
    std::vector<int> deleted;
    SymbolRegistry registry;
};

TEST_F(RegistryTest, IndicesOnlyGrowAndTheCountIsReported) {
    // The first symbol gets index 5.
    EXPECT_EQ(NewTextSymbol(registry, "x"), 5);
    const WindowId first = registry.Slot(5).window;
    EXPECT_EQ(FindSymbolByWindow(registry, first), 5);
    DeleteSymbolWindow(registry, 5);
    EXPECT_FALSE(ws.Exists(first));
    // Once the window is gone, looking it up gives 0, the same answer as for a window that is not
    // a symbol.
    EXPECT_EQ(FindSymbolByWindow(registry, first), 0);
    EXPECT_EQ(NewTextSymbol(registry, "y"), 6);
    // Counts of 1 after the first symbol, 0 after its deletion, and 1 after the second; index 5 is
    // not reused.
    EXPECT_EQ(counts, (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(deleted, std::vector<int>{5});
    EXPECT_EQ(SymbolWindowCount(registry), 1);
    EXPECT_EQ(FindSymbolByWindow(registry, registry.Slot(6).window), 6);
    EXPECT_EQ(FindSymbolByWindow(registry, registry.host.mainWindow), 0);
}

TEST_F(RegistryTest, NameSerialIsSharedByAllKinds) {
    const int text = Made(NewTextSymbol(registry, "a"));
    const int image = MakeImageSymbol({20, 10});
    // Text and image symbols draw from one serial, so the image is 002 with its own KindTag
    // prefix.
    EXPECT_EQ(registry.Record(text).symbolName, "Symbol261212_001");
    EXPECT_EQ(registry.Record(image).symbolName, "Image261212_002");
    EXPECT_EQ(registry.Record(image).kindName, "イメージ");
    // The default image file is named after the symbol, with .bmp added.
    EXPECT_EQ(registry.Slot(image).defaultImageFile.substr(
                  registry.Slot(image).defaultImageFile.rfind('/') + 1),
              "Image261212_002.bmp");
    // The serial is padded to three digits but not cut: 1234 shows in full.
    EXPECT_EQ(GeneratedSymbolName("Graph", "080517", 1234), "Graph080517_1234");
}

TEST_F(RegistryTest, StatusOfATextSymbolShowsItsFont) {
    const int index = Made(NewTextSymbol(registry, "x"));
    const SymbolRecord& record = registry.Record(index);
    const int w = record.windowWidth, h = record.windowHeight;
    const auto parts = SymbolStatusTexts(registry, index);
    EXPECT_EQ(parts[0], "Symbol261212_001");
    // Both the width and the height are the window size.
    EXPECT_EQ(parts[1], " " + std::to_string(w) + " x " + std::to_string(h) + " ﾋﾟｸｾﾙ");
    // Shown at (224, 88) of the client area: (8, 8) of the work area.
    EXPECT_EQ(parts[2],
              "(8 ，8)ー(" + std::to_string(8 + w - 1) + " ，" + std::to_string(8 + h - 1) + ")");
    EXPECT_EQ(parts[3], "テキスト");
    // A symbol made from a plain string uses font size 22 and Times New Roman.
    EXPECT_EQ(parts[4], "ﾌｫﾝﾄｻｲｽﾞ=22  Times New Roman");
}

TEST_F(RegistryTest, StatusOfCompositeAndImageSymbolsCountsElements) {
    // A composite of a text and an image element, as composition leaves it.
    SymbolRecord& composite = registry.Record(9);
    composite.kind = kKindText | kKindImage;
    composite.elementCount = 2;
    composite.kindName = std::string(KindName(composite.kind));
    composite.symbolName = "SymIma261212_003";
    composite.windowWidth = 40;
    composite.windowHeight = -3;
    const FrameMetrics m = ws.Metrics();
    // This places the window 5 pixels left of the work area's origin and 12 below it, once frame
    // and caption are added back. The far corner is then -5 + 40 - 1 = 34 and 12 - 3 - 1 = 8.
    composite.windowLeft = 216 + m.frameWidth - 5;
    composite.windowTop = 80 + m.frameHeight + m.captionHeight + 12;
    StateData& data = composite.states[1].data;
    // A 93-byte text element at offset 0, then an image element of 16 + 8 + 4 = 28 bytes at 93.
    data.assign(kTextElementSize + kElementHeaderSize + 8 + 4, 0);
    PutElementHeader(data, 0, {.elementKind = kKindText, .elementSize = 93});
    PutTextSpec(data, 0, TextSpec{.text = "a"});
    PutElementHeader(data, 93, {.elementKind = kKindImage, .elementSize = 28});

    const auto parts = SymbolStatusTexts(registry, 9);
    EXPECT_EQ(parts[0], "SymIma261212_003");
    // A negative height is printed as it is stored.
    EXPECT_EQ(parts[1], " 40 x-3 ﾋﾟｸｾﾙ");
    EXPECT_EQ(parts[2], "(-5 ，12)ー(34 ，8)");
    EXPECT_EQ(parts[3], "テキストとイメージ");
    // For composite symbols the fifth part shows the element count in place of the font.
    EXPECT_EQ(parts[4], "合成記号数=2");

    const int image = MakeImageSymbol({3, 3});
    // An image symbol shows its count too, here 1.
    EXPECT_EQ(SymbolStatusTexts(registry, image)[4], "合成記号数=1");
}

TEST_F(RegistryTest, LongTextIsStoredCutAndTheWindowShowsTheCutText) {
    // With the 30-byte field holding 29 bytes, あ would need bytes 29–30, so only these 28 ASCII
    // bytes are kept.
    const std::string kept = "1234567890123456789012345678";  // 28 bytes
    const int index = Made(NewTextSymbol(registry, kept + "あいう"));
    std::optional<TextRenderInputs> stored = LoadTextSpec(registry, index);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->text, kept);

    TextRenderInputs cut;
    cut.text = kept;
    // The bitmap and the window show the stored, cut text, not the text that was asked for.
    const Bitmap expected = RenderTextSymbol(cut).bitmap;
    const SymbolSlot& slot = registry.Slot(index);
    EXPECT_EQ(slot.bitmap, expected);
    const SymbolState& state = slot.record.states[0];
    EXPECT_EQ(ws.Surface(slot.window)
                  .Crop({state.marginLeft, state.marginTop, expected.Width(), expected.Height()}),
              expected);
}

TEST_F(RegistryTest, SmallSymbolSitsCentredInAnEightPixelWindow) {
    TextRenderInputs dot;
    dot.text = "x";
    // The size 5 is raised to 8, which still gives a bitmap smaller than 8 pixels each way.
    dot.fontSize = 5;
    dot.backColor = 0x30C0F0;
    const int index = Made(NewTextSymbol(registry, dot));
    const SymbolSlot& slot = registry.Slot(index);
    const SymbolState& state = slot.record.states[0];
    ASSERT_LT(slot.bitmap.Width(), 8);
    ASSERT_LT(slot.bitmap.Height(), 8);
    EXPECT_EQ(state.marginLeft, state.marginRight);
    EXPECT_EQ(state.marginTop, state.marginBottom);
    EXPECT_GE(state.WindowWidth(), 8);
    // With equal margins on both sides, an odd bitmap size can only reach 9, not exactly 8.
    EXPECT_LE(state.WindowWidth(), 9);
    EXPECT_GE(state.WindowHeight(), 8);
    EXPECT_LE(state.WindowHeight(), 9);
    EXPECT_EQ(ws.ClientRect(slot.window).width, state.WindowWidth());
    EXPECT_EQ(ws.ClientRect(slot.window).height, state.WindowHeight());
    // State 1 matches state 0 in every field except its data.
    EXPECT_EQ(slot.record.states[1], [&] {
        SymbolState base = state;
        base.data = slot.record.states[1].data;
        return base;
    }());
    // The margins show the back colour; the header of both states has the bitmap size.
    EXPECT_EQ(ws.ReadPixel(slot.window, 0, 0), 0x30C0F0u);
    for (int i = 0; i < 2; ++i) {
        ElementHeader header = *ElementHeaderAt(slot.record.states[size_t(i)].data, 0);
        EXPECT_EQ(header.elementWidth, slot.bitmap.Width());
        EXPECT_EQ(header.elementHeight, slot.bitmap.Height());
        // A symbol made from typed text records kSourceTypedText as its source.
        EXPECT_EQ(header.sourceKind, kSourceTypedText);
    }
}

TEST_F(RegistryTest, TextInputsAreStoredAsTheyWereRendered) {
    TextRenderInputs in;
    in.text = "∫";
    // 300 is above the limit and is stored as 250.
    in.fontSize = 300;
    in.weight = 700;
    in.italic = true;
    in.face = "ＭＳ 明朝";
    in.textColor = 0x0000FF;
    in.backColor = 0xFFFFE0;
    // kSourcePalette and 42 become the element header's source kind and source item.
    const int index = Made(NewTextSymbol(registry, in, kSourcePalette, 42));
    TextRenderInputs expected = in;
    expected.fontSize = 250;
    std::optional<TextRenderInputs> stored = LoadTextSpec(registry, index);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->text, expected.text);
    EXPECT_EQ(stored->fontSize, 250);
    EXPECT_EQ(stored->weight, 700);
    EXPECT_TRUE(stored->italic);
    EXPECT_EQ(stored->face, expected.face);
    EXPECT_EQ(stored->textColor, expected.textColor);
    EXPECT_EQ(stored->backColor, expected.backColor);
    // The point size is stored apart from the 250-pixel font size.
    EXPECT_EQ(TextSpecAt(registry.Record(index).states[1].data, 0)->pointSize, 187);
    EXPECT_EQ(ElementHeaderAt(registry.Record(index).states[0].data, 0)->sourceItem, 42);
    // The bitmap is rendered from the clamped inputs.
    EXPECT_EQ(registry.Slot(index).bitmap, RenderTextSymbol(expected).bitmap);
}

TEST_F(RegistryTest, TextWithoutInkMakesNoSymbol) {
    // Empty text, an ASCII space, and an ideographic space plus a space all render no ink.
    for (const char* text : {"", " ", "　 "}) {
        EXPECT_FALSE(NewTextSymbol(registry, text)) << '"' << text << '"';
    }
    // A refused text uses no index and no serial, reports no count and does not beep.
    EXPECT_EQ(registry.nextSymbolIndex, 5);
    EXPECT_EQ(registry.symbolNameSerial, 1);
    EXPECT_TRUE(counts.empty());
    EXPECT_EQ(ws.BeepCount(), 0);
}

// CP932 would store such a character as "?": the text is refused, naming the character.
TEST_F(RegistryTest, TextWithACharacterCp932LacksIsRefusedByName) {
    struct Case {
        const char* text;
        const char* named;  // empty: accepted
    };
    const Case cases[] = {
        {"한글", "한"}, {"x😀", "😀"},      {"€5", "€"},
        {"ℵ0", "ℵ"},    {"〜①㍉鍼x", ""},  // look-alikes and the NEC characters are CP932's own
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const size_t messages = ws.Messages().size();
        const int beeps = ws.BeepCount();
        const int next = registry.nextSymbolIndex;
        const std::optional<int> made = NewTextSymbol(registry, c.text);
        // An empty name marks a case that must be accepted.
        if (*c.named == '\0') {
            EXPECT_TRUE(made);
            EXPECT_EQ(ws.BeepCount(), beeps);
            continue;
        }
        EXPECT_FALSE(made);
        EXPECT_EQ(registry.nextSymbolIndex, next);
        EXPECT_EQ(ws.BeepCount(), beeps + 1);
        ASSERT_EQ(ws.Messages().size(), messages + 1);
        // The message names the character that was refused.
        EXPECT_EQ(ws.Messages().back().text, std::string("この文字は使えません: ") + c.named);
    }
}

TEST_F(RegistryTest, TablesGrowToTheLastIndexThenCreatingIsRefused) {
    const int beeps = ws.BeepCount();
    // Creating jumps straight to the last index; the slots below were never made.
    registry.nextSymbolIndex = kMaxSymbolIndex;
    EXPECT_EQ(FindSymbolByWindow(registry, 12345), 0);  // slots below were never made
    EXPECT_EQ(NewTextSymbol(registry, "z"), kMaxSymbolIndex);
    EXPECT_EQ(FindSymbolByWindow(registry, registry.Slot(kMaxSymbolIndex).window), kMaxSymbolIndex);
    // The tables hold exactly kMaxSymbolIndex + 1 slots, and Slot past the end throws.
    EXPECT_THROW(registry.Slot(kMaxSymbolIndex + 1), std::out_of_range);
    EXPECT_EQ(registry.slots.size(), size_t(kMaxSymbolIndex) + 1);
    // Both refusals leave the tables at the same size, and together they beep once and show the
    // used-up message.
    EXPECT_FALSE(NewTextSymbol(registry, "z"));
    EXPECT_FALSE(CreateSymbolWindow(registry, kMaxSymbolIndex + 1));
    EXPECT_EQ(registry.slots.size(), size_t(kMaxSymbolIndex) + 1);
    EXPECT_EQ(SymbolWindowCount(registry), 1);
    EXPECT_EQ(ws.BeepCount(), beeps + 1);
    ASSERT_FALSE(ws.Messages().empty());
    EXPECT_EQ(ws.Messages().back().title, kIndicesUsedUpTitle);
    EXPECT_EQ(ws.Messages().back().text, kIndicesUsedUpText);
}

TEST_F(RegistryTest, DeleteAllRemovesEveryLiveWindowOnce) {
    const int a = Made(NewTextSymbol(registry, "a"));
    const int b = Made(NewTextSymbol(registry, "b"));
    const int c = MakeImageSymbol({4, 4});
    DeleteSymbolWindow(registry, b);
    const WindowId windowA = registry.Slot(a).window;
    DeleteAllSymbolWindows(registry);
    // b goes first by its own delete; DeleteAllSymbolWindows then removes the live ones in index
    // order.
    EXPECT_EQ(deleted, (std::vector<int>{b, a, c}));
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 2, 1, 0}));
    EXPECT_FALSE(ws.Exists(windowA));
    // Deleting frees the state data but leaves the record's name readable.
    EXPECT_TRUE(registry.Record(a).states[0].data.empty());
    EXPECT_EQ(registry.Record(a).symbolName, "Symbol261212_001");  // dead records stay readable
    // With nothing live, a second pass reports no count.
    DeleteAllSymbolWindows(registry);
    EXPECT_EQ(counts.back(), 0);
    EXPECT_EQ(counts.size(), 6u);
    // Indices are never reused: the next symbol follows c.
    EXPECT_EQ(NewTextSymbol(registry, "d"), c + 1);
}

TEST_F(RegistryTest, AllocationFailureLeavesTheRegistryAsItWas) {
    const int kept = Made(NewTextSymbol(registry, "a"));
    // The program around the registry runs out of memory while it rewrites the title.
    bool fail = true;
    registry.host.onCountChanged = [&](int count) {
        counts.push_back(count);
        // std::exchange makes only the first call throw.
        if (std::exchange(fail, false)) throw std::bad_alloc();
    };
    EXPECT_FALSE(NewTextSymbol(registry, "b"));
    EXPECT_EQ(registry.nextSymbolIndex, kept + 1);
    // The serial is not used up, so the next symbol gets 002.
    EXPECT_EQ(registry.symbolNameSerial, 2);
    EXPECT_EQ(SymbolWindowCount(registry), 1);
    // 1 for kept, 2 once the new window counts, then 1 again after the rollback removes it.
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 1}));
    EXPECT_FALSE(registry.IsLive(kept + 1));
    EXPECT_EQ(ws.BeepCount(), 1);
    ASSERT_EQ(ws.Messages().size(), 1u);
    EXPECT_EQ(ws.Messages()[0].title, "HEAP ERROR");
    EXPECT_EQ(ws.Messages()[0].text, "合成記号を作成する事が出来ません。");
    // Nothing of the failed symbol is left over: the next one takes its index and serial.
    EXPECT_EQ(NewTextSymbol(registry, "c"), kept + 1);
    EXPECT_EQ(registry.Record(kept + 1).symbolName, "Symbol261212_002");
    EXPECT_EQ(FindSymbolByWindow(registry, registry.Slot(kept).window), kept);
}

// The batch commands make their symbols on the headless window system, under a main window
// that is never shown; what they save must be what the desktop's input box makes.
TEST(RegistryOnHeadlessWindows, BuildsTheSameRecordAsTheDesktop) {
    WindowSystem ws(Mode::Headless);
    SymbolHost host;
    host.ws = &ws;
    host.mainWindow = ws.CreateTopLevel("main", {0, 0, 1024, 720}, kWhite);
    host.dateYYMMDD = "261212";
    SymbolRegistry registry(host);
    std::optional<int> index = NewTextSymbol(registry, "x");
    ASSERT_TRUE(index);
    EXPECT_TRUE(ws.Exists(registry.Slot(*index).window));
    EXPECT_TRUE(registry.IsLive(*index));
    std::optional<TextSymbol> built =
        BuildTextSymbol(TextRenderInputs{.text = "x"}, 96, "Symbol261212_001");
    ASSERT_TRUE(built);
    EXPECT_EQ(registry.Record(*index), built->record);
    EXPECT_EQ(registry.Slot(*index).bitmap, built->bitmap);
    EXPECT_EQ(built->record.windowLeft, kNewSymbolX);
    EXPECT_EQ(built->record.windowTop, kNewSymbolY);
    EXPECT_TRUE(ws.Messages().empty());
    // Releasing leaves no symbol windows.
    ReleaseAllSymbols(registry);
    EXPECT_EQ(SymbolWindowCount(registry), 0);
}

}  // namespace
}  // namespace nv
