/*
 * Checks the fixed 362-byte graph element record: kind and size bytes, little-endian header
 * fields, ten floats from offset 16, and three option bytes from 56. From 62 comes a zero-padded
 * store of CP932 formulas, each ended by a zero byte. Decoding must invert encoding and refuse a
 * wrong length, kind or size field. AppendFormula guards the store's capacity, counted in CP932
 * bytes.
 */
#include "graph/graph_element.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/little_endian.h"

namespace nv::graph {
namespace {

using test::F32At;
using test::I16At;
using test::I32At;

// Bounds and options differ from their neighbours, so a misplaced field shows up at a wrong
// offset.
GraphElement Sample() {
    GraphElement element;
    element.header.elementWidth = 280;
    element.header.elementHeight = 560;
    element.header.elementX = 12;
    element.bounds = {-1, 2, -3, 4, -5, 6, -90, 270, 0.5f, 8};
    element.options = {true, false, true};
    element.formulas = {"y=sin(x)", "r=7*cos(2*θ)"};
    return element;
}

TEST(GraphElement, EncodesEveryFieldAtItsOffset) {
    const std::vector<uint8_t> bytes = EncodeGraphElement(Sample());
    // The size stays 362 whatever the formulas, because the store is padded with zeros.
    ASSERT_EQ(bytes.size(), 362u);
    EXPECT_EQ(bytes[0], 4);            // element kind: graph
    EXPECT_EQ(I32At(bytes, 1), 362);   // element size
    EXPECT_EQ(I16At(bytes, 5), 12);    // x
    EXPECT_EQ(I16At(bytes, 9), 280);   // width
    EXPECT_EQ(I16At(bytes, 11), 560);  // height
    EXPECT_EQ(bytes[13], 6);           // source kind: graph
    const float bounds[] = {-1, 2, -3, 4, -5, 6, -90, 270, 0.5f, 8};
    for (size_t i = 0; i < 10; ++i) EXPECT_EQ(F32At(bytes, 16 + 4 * i), bounds[i]) << i;
    EXPECT_EQ(bytes[56], 1);  // axes
    EXPECT_EQ(bytes[57], 0);  // ticks
    EXPECT_EQ(bytes[58], 1);  // multiple
    EXPECT_EQ(bytes[59] | bytes[60] | bytes[61], 0);
    // The store: CP932 formulas, each ended by a zero; θ is two bytes (0x83 0xC6).
    const std::string first = "y=sin(x)";
    EXPECT_EQ(std::string(bytes.begin() + 62, bytes.begin() + 62 + 8), first);
    EXPECT_EQ(bytes[70], 0);
    EXPECT_EQ(bytes[71], 'r');
    EXPECT_EQ(bytes[81], 0x83);
    EXPECT_EQ(bytes[82], 0xC6);
    EXPECT_EQ(bytes[83], ')');
    EXPECT_EQ(bytes[84], 0);
    for (size_t i = 85; i < 362; ++i) ASSERT_EQ(bytes[i], 0) << i;
}

TEST(GraphElement, DecodesWhatItEncodes) {
    const GraphElement element = Sample();
    const std::optional<GraphElement> back = DecodeGraphElement(EncodeGraphElement(element));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->header, element.header);
    EXPECT_EQ(back->bounds, element.bounds);
    EXPECT_EQ(back->options, element.options);
    EXPECT_EQ(back->formulas, element.formulas);
}

TEST(GraphElement, RefusesBytesThatAreNotAGraphElement) {
    std::vector<uint8_t> bytes = EncodeGraphElement(Sample());
    // One byte short is refused, as is a changed size field at offset 1.
    EXPECT_FALSE(DecodeGraphElement({bytes.data(), 361}));
    std::vector<uint8_t> wrongKind = bytes;
    wrongKind[0] = 1;
    EXPECT_FALSE(DecodeGraphElement(wrongKind));
    std::vector<uint8_t> wrongSize = bytes;
    wrongSize[1] = 93;
    EXPECT_FALSE(DecodeGraphElement(wrongSize));

    // A store filled to its last byte without a terminator: the unterminated tail is no formula.
    std::fill(bytes.begin() + 62, bytes.end(), uint8_t('x'));
    bytes[65] = 0;
    const std::optional<GraphElement> read = DecodeGraphElement(bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->formulas, (std::vector<std::string>{"xxx"}));
}

TEST(GraphElement, FormulaStoreRefusesAFormulaLongerThan297MinusTheBytesUsed) {
    struct Case {
        size_t alreadyStored;  // length of a formula stored first (0: none)
        size_t length;
        int expected;
    };
    // A formula fits while used + length ≤ 297, where used counts the earlier formulas and their
    // zeros. With 100 stored, used is 101, so 196 fits and 197 does not.
    const Case cases[] = {
        {0, 297, 0},
        {0, 298, kFormulaStoreFull},
        {100, 196, 0},  // 101 bytes used: 297 - 101 = 196 still fits
        {100, 197, kFormulaStoreFull},
        {295, 1, 0},  // 296 used: exactly one byte left to fill
        {296, 1, kFormulaStoreFull},
    };
    for (const Case& c : cases) {
        GraphElement element;
        if (c.alreadyStored > 0) {
            ASSERT_EQ(AppendFormula(element, std::string(c.alreadyStored, 'a')), 0);
        }
        const size_t before = element.formulas.size();
        const int code = AppendFormula(element, std::string(c.length, 'b'));
        EXPECT_EQ(code, c.expected) << c.alreadyStored << "+" << c.length;
        EXPECT_EQ(element.formulas.size(), before + (code == 0 ? 1 : 0));
    }
    // The store's length counts CP932 bytes: θ takes two.
    GraphElement element;
    ASSERT_EQ(AppendFormula(element, std::string(295, 'a')), 0);
    // With 296 bytes used only one is left, so θ's two bytes are refused but "x" fits.
    EXPECT_EQ(AppendFormula(element, "θ"), kFormulaStoreFull);
    EXPECT_EQ(AppendFormula(element, "x"), 0);
    EXPECT_EQ(DecodeGraphElement(EncodeGraphElement(element))->formulas.size(), 2u);
}

}  // namespace
}  // namespace nv::graph
