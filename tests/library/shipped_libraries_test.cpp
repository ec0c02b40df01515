// The program library and the extended library the build makes from the lists in resources/:
// sound files, one entry per listed symbol, each a composite whose text elements can still be
// edited one by one.
#include <gtest/gtest.h>

#include "imageio/stored_symbol.h"
#include "library/library_check.h"
#include "library/library_reading.h"
#include "library/library_recall.h"
#include "resources/shipped_symbol_lists.h"
#include "symbols/element_walk.h"
#include "tests/library/library_fixture.h"

namespace nv::test {
namespace {

// The copies the build put beside the program.
LibraryFiles Built(int library) { return LibraryFilesIn(std::string(NV_BINARY_DIR) + "/", library); }

struct ShippedCase {
    const char* name;
    int library;
    std::span<const ShippedSymbol> (*symbols)();
};

class ShippedLibrary : public LibraryFixture, public ::testing::WithParamInterface<ShippedCase> {};

TEST_P(ShippedLibrary, IsSoundAndHoldsEveryListedSymbol) {
    const LibraryFiles files = Built(GetParam().library);
    EXPECT_EQ(CheckLibrary(files), std::vector<std::string>{});
    const LibraryView view = ViewLibrary(files);
    ASSERT_EQ(view.index.entries.size(), GetParam().symbols().size());
    for (const LibraryIndexEntry& e : view.index.entries) {
        if (GetParam().library == kProgramLibrary) {
            EXPECT_EQ(e.imageStart, 0);
            EXPECT_EQ(e.imageEnd, 0);
        }
    }
}

// Recalled, every entry is a composite of the listed elements, each text element with its
// own text and size as the list gives it, and it stores again to exactly its library bytes.
TEST_P(ShippedLibrary, RecalledEntriesAreCompositesOfEditableElements) {
    const LibraryFiles files = Built(GetParam().library);
    const LibraryView view = ViewLibrary(files);
    const std::span<const ShippedSymbol> symbols = GetParam().symbols();
    ASSERT_EQ(view.index.entries.size(), symbols.size());
    for (size_t n = 0; n < symbols.size(); ++n) {
        SCOPED_TRACE(std::string(symbols[n].name));
        const std::optional<SymbolRecord> stored = ReadLibrarySymbol(files, view, int(n));
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->symbolName, symbols[n].name);
        const LibraryIndexEntry& e = view.index.entries[n];
        EXPECT_EQ(EncodeStoredSymbol(*stored),
                  *ReadFileRange(files.data, uint64_t(e.libraryStart), uint64_t(e.libraryEnd)));

        const std::optional<int> index = RecallLibrarySymbol(registry, files, int(n));
        ASSERT_TRUE(index);
        const SymbolRecord& recalled = registry.Record(*index);
        const std::vector<ShippedElement>& listed = symbols[n].elements;
        ASSERT_EQ(recalled.elementCount, int(listed.size()));
        const SymbolState& base = recalled.states[1];
        const std::optional<std::vector<ElementSpan>> elements =
            WalkElements(base.data, recalled.dataSize, recalled.elementCount);
        ASSERT_TRUE(elements);
        for (size_t k = 0; k < listed.size(); ++k) {
            const ElementSpan& element = (*elements)[k];
            if (listed[k].text.empty()) {
                EXPECT_EQ(element.header.elementKind, kKindImage);
                EXPECT_EQ(element.header.sourceItem, listed[k].glyph);
                continue;
            }
            ASSERT_EQ(element.header.elementKind, kKindText) << k;
            const std::optional<TextSpec> spec = TextSpecAt(base.data, element.offset);
            ASSERT_TRUE(spec);
            EXPECT_EQ(spec->text, listed[k].text);
            EXPECT_EQ(int(spec->fontSize), listed[k].size);
            EXPECT_EQ(spec->italic != 0, listed[k].italic);
        }
        DeleteSymbolWindow(registry, *index);
        registry.nextSymbolIndex = *index;
    }
}

INSTANTIATE_TEST_SUITE_P(
    BuiltBesideTheProgram, ShippedLibrary,
    ::testing::Values(ShippedCase{"Program", kProgramLibrary, &ProgramLibrarySymbols},
                      ShippedCase{"Extended", kExtendedLibrary, &ExtendedLibrarySymbols}),
    [](const ::testing::TestParamInfo<ShippedCase>& info) { return info.param.name; });

}  // namespace
}  // namespace nv::test
