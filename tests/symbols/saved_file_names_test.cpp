// The run's table of saved and opened files: slots in order, and once the byte-wide slot numbers
// are used up, never a slot that a live symbol still refers to.
#include "symbols/saved_file_names.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/window_system.h"
#include "symbols/symbol_registry.h"

namespace nv {
namespace {

class SavedFileNamesTest : public testing::Test {
  protected:
    SavedFileNamesTest() : ws(Mode::Scripted), registry(SymbolHost{.ws = &ws}) {}

    // A live symbol at `index` that refers to `slot`.
    void LiveSymbolUsing(int index, int slot) {
        SymbolSlot& s = registry.Slot(index);
        s.live = true;
        s.record.fileNameIndex = uint8_t(slot);
    }
    static std::string PathNumber(int n) { return "/f/" + std::to_string(n) + ".png"; }

    WindowSystem ws;
    SymbolRegistry registry;
};

TEST_F(SavedFileNamesTest, SlotsAreHandedOutInOrderAndKeepTheirPaths) {
    EXPECT_EQ(FilePathInSlot(registry, 0), "");
    EXPECT_EQ(RecordFilePath(registry, "/a.png"), 1);
    EXPECT_EQ(RecordFilePath(registry, "/a.png"), 2);  // saving twice takes two slots
    EXPECT_EQ(FilePathInSlot(registry, 1), "/a.png");
    EXPECT_EQ(FilePathInSlot(registry, 2), "/a.png");
    EXPECT_EQ(FilePathInSlot(registry, 3), "");
    EXPECT_EQ(FilePathInSlot(registry, 999), "");
}

TEST_F(SavedFileNamesTest, PastTheLastSlotNoLiveSymbolLosesItsFile) {
    for (int n = 1; n <= kLastFileNameSlot; ++n)
        ASSERT_EQ(RecordFilePath(registry, PathNumber(n)), n);
    LiveSymbolUsing(100, 1);
    LiveSymbolUsing(101, 2);
    // The same path again shares its slot; a new one takes the lowest slot nobody uses.
    EXPECT_EQ(RecordFilePath(registry, PathNumber(2)), 2);
    EXPECT_EQ(RecordFilePath(registry, "/new.png"), 3);
    EXPECT_EQ(FilePathInSlot(registry, 1), PathNumber(1));
    EXPECT_EQ(FilePathInSlot(registry, 3), "/new.png");

    for (int n = 3; n <= kLastFileNameSlot; ++n) LiveSymbolUsing(100 + n, n);
    EXPECT_EQ(RecordFilePath(registry, "/other.png"), 0);  // every slot is somebody's file
}

}  // namespace
}  // namespace nv
