// Registering and deleting: the bytes of every file, the sheet, and what a failure leaves.
#include "library/library_changes.h"

#include <gtest/gtest.h>

#include <functional>

#include "imageio/stored_symbol.h"
#include "library/library_cell.h"
#include "library/library_check.h"
#include "library/library_commit.h"
#include "library/library_index.h"
#include "library/library_reading.h"
#include "library/library_recall.h"
#include "library/library_sheet.h"
#include "platform/files.h"
#include "platform/image_codec.h"
#include "tests/library/library_fixture.h"

namespace nv {
namespace {

using test::LibraryFixture;
using test::SymbolToRegister;

// Adds to the fixture the steps shared by the tests below, registering samples and checking a
// library against the symbols it should hold.
class LibraryChanges : public LibraryFixture {
  protected:
    void Register(const SymbolToRegister& symbol, const LibraryFiles& files) {
        const LibraryChangeResult result = RegisterSymbol(files, symbol.record, symbol.bitmap);
        // A failed registration stops the test and prints the message the result carries.
        ASSERT_TRUE(result.done) << result.message;
    }
    // Sample n goes to position n, so the registered order repeats the fixture's run of text,
    // image, composite and rotated symbols.
    std::vector<SymbolToRegister> RegisterSamples(int count, int library = 0) {
        std::vector<SymbolToRegister> symbols;
        for (int n = 0; n < count; ++n) {
            symbols.push_back(Sample(n));
            Register(symbols.back(), Files(library));
        }
        return symbols;
    }
    // The library holds exactly `symbols`, in order, with every picture as painting gives it.
    void ExpectHolds(const std::vector<SymbolToRegister>& symbols, int library = 0) {
        const LibraryFiles files = Files(library);
        // An empty fault list is required first, so the byte comparisons below run only on a
        // library the check finds consistent.
        EXPECT_EQ(CheckLibrary(files), std::vector<std::string>{});
        const LibraryView view = ViewLibrary(files);
        ASSERT_EQ(view.index.entries.size(), symbols.size());
        // The index file is a 4-byte head plus 16 bytes per entry: three entries give 52 bytes and
        // two give 36.
        EXPECT_EQ(FileSize(files.index), 4 + 16 * symbols.size());
        const std::optional<Bitmap> sheet = ReadWholeImage(files, int(symbols.size()));
        ASSERT_TRUE(sheet);
        for (size_t n = 0; n < symbols.size(); ++n) {
            SCOPED_TRACE("entry " + std::to_string(n));
            const LibraryIndexEntry& e = view.index.entries[n];
            const SymbolRecord& record = symbols[n].record;
            // Each entry's byte range in the data file must equal the record's stored encoding,
            // with the library mirrors applied.
            EXPECT_EQ(ReadFileRange(files.data, uint64_t(e.libraryStart), uint64_t(e.libraryEnd)),
                      EncodeStoredSymbol(WithLibraryMirrors(record)));
            const Bitmap& bitmap = symbols[n].bitmap;
            const std::optional<Bitmap> image = ReadLibraryImage(files, view, int(n));
            ASSERT_TRUE(image);
            // Both pictures are derived from the base state, states[1], so a change to a symbol's
            // other states does not alter its pictures.
            EXPECT_EQ(*image,
                      PaintLibraryCell(
                          bitmap, LibraryColours(library, LibraryPicture::Image, record.states[1]),
                          LibraryPicture::Image));
            EXPECT_EQ(image->Dimensions(), (Size{bitmap.Width() + 4, bitmap.Height() + 4}));
            // The sheet is cut at the entry's cell position and compared whole, ring and ground
            // included.
            const Point at = CellPosition(int(n));
            EXPECT_EQ(sheet->Crop({at.x, at.y, kCellSize, kCellSize}),
                      PaintLibraryCell(
                          bitmap, LibraryColours(library, LibraryPicture::Cell, record.states[1]),
                          LibraryPicture::Cell));
        }
    }
};

TEST_F(LibraryChanges, RegisteringFillsFourFilesWithContiguousEntries) {
    std::vector<SymbolToRegister> symbols = RegisterSamples(1);
    ExpectHolds(symbols);
    // A text symbol's StoredSymbol: the record and one text element.
    EXPECT_EQ(FileSize(Files().data), 243u + 93u);
    // The sheet never shrinks below three rows of eight cells. One entry and twenty-four both give
    // 206 pixels, and the twenty-fifth entry adds a 74-pixel row, giving 280.
    EXPECT_EQ(ReadWholeImage(Files(), 1)->Height(), 206);
    for (int n = 1; n < 25; ++n) {
        symbols.push_back(Sample(n));
        Register(symbols.back(), Files());
        // The full check at 24 entries catches a fault that shows only while the sheet is still
        // full at three rows.
        if (n == 23) {
            ExpectHolds(symbols);
            EXPECT_EQ(ReadWholeImage(Files(), 24)->Height(), 206);
        }
    }
    ExpectHolds(symbols);
    EXPECT_EQ(ReadWholeImage(Files(), 25)->Height(), 280);
}

TEST_F(LibraryChanges, TheExtendedLibraryPaintsItsOwnColours) {
    ExpectHolds(RegisterSamples(3, kExtendedLibrary), kExtendedLibrary);
}

// Flags of the base state set after the symbol was made must still reach its stored bytes.
TEST_F(LibraryChanges, TheRecordKeepsTheBaseStateFlagsInItsLibraryBytes) {
    SymbolToRegister symbol = Sample(0);
    symbol.record.states[1].windowSizeOnly = 1;
    symbol.record.states[1].stretchMode = 1;
    symbol.record.states[1].lineWidth = 3;
    Register(symbol, Files());
    const std::vector<uint8_t> bytes = *ReadWholeFile(Files().data);
    // With one entry the data file starts with its record, so these fixed offsets fall inside that
    // record's base state.
    EXPECT_EQ(bytes[47], 1);
    EXPECT_EQ(bytes[217], 1);
    EXPECT_EQ(bytes[219], 3);
}

TEST_F(LibraryChanges, DeletingTheFirstOfThreeEqualsRegisteringTheOtherTwo) {
    std::vector<SymbolToRegister> symbols = RegisterSamples(3);
    const LibraryView before = ViewLibrary(Files());
    const LibraryChangeResult result = DeleteLibraryEntry(Files(), 0);
    ASSERT_TRUE(result.done) << result.message;
    EXPECT_EQ(result.count, 2);
    // Two entries left: 4 + 2 × 16 = 36 bytes.
    EXPECT_EQ(FileSize(Files().index), 36u);
    const LibraryView after = ViewLibrary(Files());
    const LibraryIndexEntry& gone = before.index.entries[0];
    for (size_t n = 0; n < 2; ++n) {
        const LibraryIndexEntry& was = before.index.entries[n + 1];
        const LibraryIndexEntry& is = after.index.entries[n];
        // The deleted entry was first, so its end equals its length, and every later entry moves
        // down by exactly that much in both files.
        EXPECT_EQ(is.libraryStart, was.libraryStart - gone.libraryEnd);
        EXPECT_EQ(is.libraryEnd, was.libraryEnd - gone.libraryEnd);
        EXPECT_EQ(is.imageStart, was.imageStart - gone.imageEnd);
        EXPECT_EQ(is.imageEnd, was.imageEnd - gone.imageEnd);
    }
    symbols.erase(symbols.begin());
    ExpectHolds(symbols);  // cells at x 0 and 74

    const auto deleted = Snapshot();
    test::TestFolder other;  // a second library registered afresh with the two
    // A second folder gives a library built only by registration, and deletion must match it byte
    // for byte in all four files.
    const LibraryFiles fresh = LibraryFilesIn(other.Path() + "/", 0);
    for (const SymbolToRegister& symbol : symbols) Register(symbol, fresh);
    for (const LibraryFiles& files : {Files(), fresh})
        EXPECT_EQ(ReadWholeFile(files.index), ReadWholeFile(fresh.index));
    EXPECT_EQ(ReadWholeFile(Files().data), ReadWholeFile(fresh.data));
    EXPECT_EQ(ReadWholeFile(Files().images), ReadWholeFile(fresh.images));
    EXPECT_EQ(ReadWholeFile(Files().wholeImage), ReadWholeFile(fresh.wholeImage));
}

TEST_F(LibraryChanges, DeletingTheOnlyEntryLeavesABlankSheet) {
    RegisterSamples(1);
    const LibraryChangeResult result = DeleteLibraryEntry(Files(), 0);
    ASSERT_TRUE(result.done);
    EXPECT_EQ(result.count, 0);
    // Deleting the last entry removes the index, data and image files instead of leaving them
    // empty, while the sheet stays as a blank one.
    for (const std::string& gone : {Files().index, Files().data, Files().images})
        EXPECT_FALSE(FileExists(gone)) << gone;
    EXPECT_EQ(ReadWholeImage(Files(), 0), BlankSheet(0));
    EXPECT_EQ(CheckLibrary(Files()), std::vector<std::string>{});
}

TEST_F(LibraryChanges, RecallMakesTheRegisteredSymbolUnderAFreshName) {
    const std::vector<SymbolToRegister> symbols = RegisterSamples(4);
    for (int n = 0; n < 4; ++n) {
        SCOPED_TRACE("entry " + std::to_string(n));
        // Recall takes the entry from the files alone, since the registry's own symbols have
        // different names.
        const std::optional<int> made = RecallLibrarySymbol(registry, Files(), n);
        ASSERT_TRUE(made);
        const SymbolRecord& recalled = registry.Record(*made);
        EXPECT_EQ(recalled.states[1], symbols[size_t(n)].record.states[1]);
        EXPECT_EQ(recalled.kind, symbols[size_t(n)].record.kind);
        EXPECT_NE(recalled.symbolName, symbols[size_t(n)].record.symbolName);
        // Entry 3 is the rotated sample, whose bitmap the test leaves out of the comparison.
        if (n != 3) {
            EXPECT_EQ(registry.Slot(*made).bitmap, symbols[size_t(n)].bitmap);
        }
    }
    // A recall that beeps counts as a failure even when it yields a symbol.
    EXPECT_EQ(ws.BeepCount(), 0);
}

TEST_F(LibraryChanges, AMissingOrWrongSizedSheetIsDrawnAgainFromTheImages) {
    const std::vector<SymbolToRegister> symbols = RegisterSamples(2);
    // The sheet as registration wrote it, kept to compare after each repair.
    const auto sound = ReadWholeFile(Files().wholeImage);
    for (const bool remove : {true, false}) {
        SCOPED_TRACE(remove ? "missing" : "wrong size");
        // Each pass spoils the sheet one way: first by deleting it, then by a valid bitmap sized
        // for 30 entries instead of 2.
        ASSERT_TRUE(remove ? DeleteFile(Files().wholeImage)
                           : WriteFileAtomically(Files().wholeImage, EncodeBmp(BlankSheet(30))));
        // Registering and then deleting the new third entry returns the library to its two
        // entries, so the sheet drawn again must equal the saved one.
        Register(symbols[0], Files());
        ASSERT_TRUE(DeleteLibraryEntry(Files(), 2).done);
        EXPECT_EQ(ReadWholeFile(Files().wholeImage), sound);
    }
}

// Every file change of an operation made to fail in turn: a failed operation leaves the
// files byte for byte as they were, a done one leaves exactly the new library.
TEST_F(LibraryChanges, AWriteFaultAtAnyStepLeavesTheOldLibraryOrTheNew) {
    // Three entries, so all three operations below have something to work on.
    const std::vector<SymbolToRegister> symbols = RegisterSamples(3);
    const SymbolToRegister extra = Sample(7);
    struct Operation {
        const char* name;
        std::function<LibraryChangeResult()> run;
    };
    const Operation operations[] = {
        {"register", [&] { return RegisterSymbol(Files(), extra.record, extra.bitmap); }},
        {"delete", [&] { return DeleteLibraryEntry(Files(), 1); }},
        {"delete the last", [&] { return DeleteLibraryEntry(Files(), 0); }},
    };
    for (const Operation& operation : operations) {
        SCOPED_TRACE(operation.name);
        // Each operation runs once without faults to record the library before and after it.
        const auto before = Snapshot();
        ASSERT_TRUE(operation.run().done);
        const auto after = Snapshot();
        int failures = 0;
        // Step n makes the nth file change of the run fail, from the first until a run finishes
        // without reaching the fault.
        for (int step = 1;; ++step) {
            SCOPED_TRACE("failing change " + std::to_string(step));
            // Each run starts from the same files as before the operation, with any leftovers of
            // the last run removed.
            for (const auto& [name, bytes] : Snapshot()) DeleteFile(folder.Path() + "/" + name);
            for (const auto& [name, bytes] : before)
                ASSERT_TRUE(WriteFileAtomically(folder.Path() + "/" + name, bytes));
            FailFileChangeAfter(step);
            const LibraryChangeResult result = operation.run();
            // Arming with 0 turns the fault off; the count it returns is compared with step below.
            const int changes = FailFileChangeAfter(0);
            if (!result.done) {
                ++failures;
                EXPECT_FALSE(result.message.empty());
                // A failed run must give a reason and leave every file as it found it.
                EXPECT_EQ(Snapshot(), before);
            } else {
                // A run can report done yet still meet the fault later, so recovery runs first and
                // must then reach exactly the new library.
                RecoverLibrary(Files());
                EXPECT_EQ(Snapshot(), after);
            }
            // A count below step means the run finished before the armed change, so every change
            // has been made to fail in turn.
            if (changes < step) break;  // the operation ran without reaching the fault
        }
        // More than two failures show the fault reached several distinct file changes of each
        // operation.
        EXPECT_GT(failures, 2);
        // Leave the library as the operation left it for the next one.
        for (const auto& [name, bytes] : Snapshot()) DeleteFile(folder.Path() + "/" + name);
        for (const auto& [name, bytes] : after)
            ASSERT_TRUE(WriteFileAtomically(folder.Path() + "/" + name, bytes));
    }
}

TEST_F(LibraryChanges, ALeftoverCommitIsCarriedOutAndStrayTemporariesGo) {
    RegisterSamples(1);
    const auto one = Snapshot();
    const SymbolToRegister extra = Sample(1);
    Register(extra, Files());
    const auto two = Snapshot();

    // Two entries' files staged as a commit over the one-entry library.
    for (const auto& [name, bytes] : one) WriteFileAtomically(folder.Path() + "/" + name, bytes);
    const LibraryFiles files = Files();
    // The data and image files get their new bytes in place, while the sheet and index are staged
    // as temporaries for the record to rename.
    WriteFileAtomically(files.data, two.at("ユーザーズ記号ライブラリ"));
    WriteFileAtomically(files.images, two.at("ユーザーズ記号個別イメージ"));
    WriteFileAtomically(TemporaryPath(files.wholeImage), two.at("ユーザーズ記号全体イメージ.bmp"));
    WriteFileAtomically(TemporaryPath(files.index), two.at("ユーザーズ記号インデックス"));
    // The record names the two staged files in the order they are renamed and ends with a closing
    // line.
    const std::string record =
        "rename\tユーザーズ記号全体イメージ.bmp\nrename\tユーザーズ記号インデックス\nend\n";
    WriteFileAtomically(CommitRecordPath(files),
                        std::span(reinterpret_cast<const uint8_t*>(record.data()), record.size()));
    // Recovery carries out the renames, which brings the one-entry library to exactly the
    // two-entry one.
    RecoverLibrary(files);
    EXPECT_EQ(Snapshot(), two);

    // Without a record the staged files are strays, and the appended bytes are cut.
    for (const auto& [name, bytes] : one) WriteFileAtomically(folder.Path() + "/" + name, bytes);
    WriteFileAtomically(files.data, two.at("ユーザーズ記号ライブラリ"));
    WriteFileAtomically(TemporaryPath(files.index), two.at("ユーザーズ記号インデックス"));
    // A record that exists only as a temporary does not count, so recovery treats the staged index
    // as a stray.
    WriteFileAtomically(TemporaryPath(CommitRecordPath(files)),
                        two.at("ユーザーズ記号インデックス"));
    RecoverLibrary(files);
    EXPECT_EQ(CheckLibrary(files).size(), 1u);  // only the appended bytes: cut by the next change
    // Registering the same symbol first cuts the trailing bytes, so the files end as the two-entry
    // library.
    Register(extra, files);
    EXPECT_EQ(Snapshot(), two);
}

TEST_F(LibraryChanges, ARecordNamingOtherFilesChangesNothing) {
    RegisterSamples(1);
    const std::string bystander = folder.Path() + "/notes.txt";
    WriteFileAtomically(bystander, std::vector<uint8_t>{'x'});
    // The record points at a file that is not one of the library's files.
    const std::string record = "remove\tnotes.txt\nend\n";
    WriteFileAtomically(CommitRecordPath(Files()),
                        std::span(reinterpret_cast<const uint8_t*>(record.data()), record.size()));
    const auto before = Snapshot();
    RecoverLibrary(Files());
    auto after = Snapshot();
    EXPECT_TRUE(FileExists(bystander));
    // Recovery removes the record but leaves the other file, so exactly one file fewer remains.
    EXPECT_EQ(after.size() + 1, before.size());  // only the record went
}

}  // namespace
}  // namespace nv
