// A symbol window made again from a StoredSymbol shows what the stored symbol showed.
#include "imageio/restore_stored_symbol.h"

#include <gtest/gtest.h>

#include "imageio/stored_symbol.h"
#include "symbols/image_symbol.h"
#include "tests/support/two_images_side_by_side.h"

namespace nv {
namespace {

class Restoring : public ::testing::Test {
  protected:
    // ws is declared before registry, so it is built first and &ws points at a constructed window
    // system. Swapping the two field declarations would break that. The main window is shown
    // before any symbol is made.
    Restoring() : ws(Mode::Scripted), registry(SymbolHost{.ws = &ws}) {
        registry.host.mainWindow = ws.CreateTopLevel("main", {0, 0, 800, 600}, 0xFBFDFE);
        ws.Show(registry.host.mainWindow);
        registry.host.dateYYMMDD = "260101";
        // Each count the registry reports is appended, so counts.back() is always the latest
        // number of symbol windows.
        registry.host.onCountChanged = [this](int count) { counts.push_back(count); };
    }
    // What the StoredSymbol of symbol `index` gives back when read.
    SymbolRecord StoredOf(int index) {
        // Encodes the live record and reads it back, so the restore sees what a file would give.
        // Per the stored-symbol tests, both state entries then hold the base state, and the
        // current state is dropped.
        StoredSymbolRead read = ReadStoredSymbol(EncodeStoredSymbol(registry.Record(index)));
        // EXPECT is used rather than ASSERT because gtest's ASSERT needs a function returning
        // void. On a failed read a default record is returned and the calling test goes on with
        // it.
        EXPECT_TRUE(read.symbol) << read.error;
        return read.symbol.value_or(SymbolRecord{});
    }

    WindowSystem ws;
    SymbolRegistry registry;
    std::vector<int> counts;
};

TEST_F(Restoring, ATextSymbolComesBackWithItsPictureNameAndPlace) {
    TextRenderInputs inputs;
    inputs.text = "xy";
    inputs.fontSize = 40;
    inputs.textColor = 0x0000C0;
    const int original = *NewTextSymbol(registry, inputs);
    const int made = RestoreStoredSymbol(registry, StoredOf(original)).value_or(0);
    // The restored symbol takes the next free index, one past the original, and nextSymbolIndex
    // moves past it.
    ASSERT_EQ(made, original + 1);
    EXPECT_EQ(registry.nextSymbolIndex, made + 1);
    EXPECT_EQ(registry.Slot(made).bitmap, registry.Slot(original).bitmap);
    EXPECT_EQ(ws.Surface(registry.Slot(made).window), ws.Surface(registry.Slot(original).window));
    EXPECT_EQ(registry.Record(made).symbolName, registry.Record(original).symbolName);
    EXPECT_EQ(registry.Record(made).states[1], registry.Record(original).states[1]);
    EXPECT_EQ(registry.Record(made).windowLeft, registry.Record(original).windowLeft);
    EXPECT_TRUE(ws.IsVisible(registry.Slot(made).window));
    // Two symbol windows now exist: the original and the restored one.
    EXPECT_EQ(counts.back(), 2);
}

TEST_F(Restoring, ACompositeGetsItsCurrentBlockLaidOutAsComposingLeavesIt) {
    Bitmap picture(9, 9, 0xFFFFFF);
    picture.FillRect({2, 2, 5, 5}, 0x000000);
    const int image = *NewImageSymbol(registry, *CleanAndCrop(picture), kSourceImageFile);
    const SymbolRecord stored = testing_support::TwoImagesSideBySide(StoredOf(image));
    // The second element's header is read at half the data. This holds only while the two
    // side-by-side elements have equal size.
    const ElementHeader second =
        *ElementHeaderAt(stored.states[1].data, stored.states[1].data.size() / 2);

    const int made = RestoreStoredSymbol(registry, stored).value_or(0);
    ASSERT_NE(made, 0);
    const SymbolRecord& r = registry.Record(made);
    // The rebuilt current block must hold the base block starting at byte dataSize, which the next
    // check compares.
    ASSERT_EQ(r.states[0].data.size(), 2 * size_t(r.dataSize) + 40);
    EXPECT_TRUE(std::equal(r.states[1].data.begin(), r.states[1].data.end(),
                           r.states[0].data.begin() + r.dataSize));
    const Bitmap& shown = registry.Slot(made).bitmap;
    const Bitmap& alone = registry.Slot(image).bitmap;
    EXPECT_EQ(shown.Crop({0, 0, alone.Width(), alone.Height()}), alone);
    // The combined picture shows the lone image at x = 0 and again at the second element's x.
    EXPECT_EQ(shown.Crop({second.elementX, 0, alone.Width(), alone.Height()}), alone);
}

TEST_F(Restoring, ElementDataThatCannotBeDrawnLeavesTheRegistryAsItWas) {
    const int original = *NewTextSymbol(registry, "x");
    SymbolRecord stored = StoredOf(original);
    stored.elementCount = 3;  // more elements than the data holds
    const int next = registry.nextSymbolIndex, serial = registry.symbolNameSerial;
    // Three elements are claimed but the data holds one, so the restore fails. The checks below
    // show nothing it began is kept: the index, the name serial, the window count, the last
    // reported count and the next slot are all as before.
    EXPECT_FALSE(RestoreStoredSymbol(registry, stored));
    EXPECT_EQ(registry.nextSymbolIndex, next);
    EXPECT_EQ(registry.symbolNameSerial, serial);
    EXPECT_EQ(registry.symbolWindowCount, 1);
    EXPECT_EQ(counts.back(), 1);
    EXPECT_FALSE(registry.IsLive(next));
    EXPECT_EQ(registry.Slot(next).window, kNoWindow);
}

}  // namespace
}  // namespace nv
