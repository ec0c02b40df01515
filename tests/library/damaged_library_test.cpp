// Libraries damaged in every way the index can lie: the entries that fit stay usable, a bad
// one beeps when recalled, and a library that cannot be changed safely is refused untouched.
#include <gtest/gtest.h>

#include <set>

#include "library/library_changes.h"
#include "library/library_check.h"
#include "library/library_reading.h"
#include "library/library_recall.h"
#include "platform/byte_io.h"
#include "platform/files.h"
#include "tests/library/library_fixture.h"

namespace nv {
namespace {

// Writes a library kept in one file (see tests/inputs/README.md) into `files`.
void Unpack(const std::string& blobPath, const LibraryFiles& files) {
    // The blob is two 32-bit sizes, then the index bytes, then the data bytes, with whatever
    // remains taken as the images. Each part is written atomically to its own file.
    const std::vector<uint8_t> blob = *ReadWholeFile(blobPath);
    ByteReader in(blob);
    const uint32_t indexSize = in.U32(), dataSize = in.U32();
    const auto index = in.Bytes(indexSize);
    const auto data = in.Bytes(dataSize);
    const auto images = in.Bytes(in.Remaining());
    ASSERT_TRUE(WriteFileAtomically(files.index, index));
    ASSERT_TRUE(WriteFileAtomically(files.data, data));
    ASSERT_TRUE(WriteFileAtomically(files.images, images));
}

class DamagedLibrary : public test::LibraryFixture {};

// For each damaged library the table gives which entry numbers recall and whether registering and
// deleting must be refused.
TEST_F(DamagedLibrary, GoodEntriesStayUsableAndChangesAreRefusedWhenUnsafe) {
    const struct {
        const char* name;
        std::set<int> recallable;
        bool refusesChanges;
    } cases[] = {
        {"sound_two_entries", {0, 1}, false},
        {"count_negative", {}, true},
        {"index_shorter_than_count", {0, 1}, true},
        {"index_cut_inside_count", {}, true},
        {"start_after_end", {0}, true},
        {"range_past_file", {0}, true},
        {"symbol_longer_than_range", {1}, false},
        {"symbol_shorter_than_range", {}, false},
        {"image_not_one_bmp", {0, 1}, false},
        {"image_past_file", {0}, true},
    };
    const test::SymbolToRegister extra = Sample(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Deletes every file the snapshot lists, so files left by the previous case do not carry
        // over.
        for (const auto& [name, bytes] : Snapshot()) DeleteFile(folder.Path() + "/" + name);
        const LibraryFiles files = Files();
        Unpack(std::string(NV_TEST_INPUTS) + "/library/" + c.name + ".bin", files);
        // The sound one lacks only its sheet, which the first change draws.
        EXPECT_EQ(CheckLibrary(files).size() > 1, std::string(c.name) != "sound_two_entries");

        // Numbers -1 to 3 cover a negative entry, real ones and ones past the end. Each failed
        // recall must beep exactly once, and a success must not beep.
        for (int n = -1; n < 4; ++n) {
            const int beeps = ws.BeepCount();
            const bool made = RecallLibrarySymbol(registry, files, n).has_value();
            EXPECT_EQ(made, c.recallable.count(n) == 1) << "entry " << n;
            EXPECT_EQ(ws.BeepCount(), beeps + (made ? 0 : 1));
        }

        // The folder's bytes before the change attempts, compared afterwards when changes must be
        // refused.
        const auto before = Snapshot();
        const LibraryChangeResult registered = RegisterSymbol(files, extra.record, extra.bitmap);
        EXPECT_EQ(registered.done, !c.refusesChanges) << registered.message;
        if (c.refusesChanges) {
            EXPECT_EQ(registered.message, kLibraryIndexDamaged);
            // Deleting is refused as well, and neither attempt may touch any file.
            EXPECT_FALSE(DeleteLibraryEntry(files, 0).done);
            EXPECT_EQ(Snapshot(), before);
        } else {
            for (int n : c.recallable) EXPECT_TRUE(RecallLibrarySymbol(registry, files, n));
            // The new entry, numbered count - 1, must recall alongside the good entries that were
            // already there.
            EXPECT_TRUE(RecallLibrarySymbol(registry, files, registered.count - 1));
        }
    }
}

}  // namespace
}  // namespace nv
