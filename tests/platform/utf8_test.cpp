/*
 * Checks DecodeUtf8 and CountUtf8Characters against tables of byte strings, each paired with the
 * code points and byte lengths expected when the string is read one character at a time. The
 * well-formed cases cover every encoded length and the edges of the valid ranges. The malformed
 * cases expect the replacement character for each ill-formed run, and their lengths show how many
 * bytes each replacement takes.
 */
#include "platform/utf8.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace nv {
namespace {

// The two vectors run in parallel: for the nth character read, its code and the number of bytes it
// took.
struct DecodeCase {
    const char* name;
    std::string bytes;
    std::vector<char32_t> codes;  // what the bytes read as, character by character
    std::vector<size_t> lengths;
};

// gtest uses this to name a failing parameter by its case name rather than printing the struct's
// bytes.
void PrintTo(const DecodeCase& c, std::ostream* out) { *out << c.name; }

class Utf8Decoding : public testing::TestWithParam<DecodeCase> {};

TEST_P(Utf8Decoding, ReadsEachCharacterOrOneReplacementPerMaximalSubpart) {
    const DecodeCase& c = GetParam();
    std::vector<char32_t> codes;
    std::vector<size_t> lengths;
    for (size_t at = 0; at < c.bytes.size();) {
        const Utf8Char read = DecodeUtf8(c.bytes, at);
        // A zero length would keep the cursor in place forever, so the test stops before
        // advancing.
        ASSERT_GE(read.length, 1u);
        codes.push_back(read.code);
        lengths.push_back(read.length);
        at += read.length;
    }
    EXPECT_EQ(codes, c.codes);
    EXPECT_EQ(lengths, c.lengths);
    // The count has to match the walk above, so a replacement counts as one character however many
    // bytes it took.
    EXPECT_EQ(CountUtf8Characters(c.bytes), c.codes.size());
}

constexpr char32_t kBad = kReplacementCharacter;

INSTANTIATE_TEST_SUITE_P(
    WellFormed, Utf8Decoding,
    testing::Values(DecodeCase{"Ascii", "a=1", {'a', '=', '1'}, {1, 1, 1}},
                    DecodeCase{"TwoBytes", "\xC2\x80\xDF\xBF", {0x80, 0x7FF}, {2, 2}},
                    DecodeCase{"ThreeBytes", "あ\xE0\xA0\x80", {0x3042, 0x800}, {3, 3}},
                    DecodeCase{"LastBeforeSurrogates", "\xED\x9F\xBF", {0xD7FF}, {3}},
                    DecodeCase{"FourBytes", "😀\xF4\x8F\xBF\xBF", {0x1F600, 0x10FFFF}, {4, 4}},
                    DecodeCase{"ReplacementItself", "\xEF\xBF\xBD", {0xFFFD}, {3}}));

// A valid prefix that is cut short becomes one replacement spanning the whole prefix. A byte that
// no valid sequence could contain at that point becomes a replacement of its own, byte by byte.
INSTANTIATE_TEST_SUITE_P(
    Malformed, Utf8Decoding,
    testing::Values(
        DecodeCase{"StrayContinuation", "\x80x", {kBad, 'x'}, {1, 1}},
        DecodeCase{"ByteThatStartsNothing", "\xFF\xC1\xF5x", {kBad, kBad, kBad, 'x'}, {1, 1, 1, 1}},
        DecodeCase{"CutShortByTheNextCharacter",
                   "\xE3\x81"
                   "A",
                   {kBad, 'A'},
                   {2, 1}},
        DecodeCase{"CutShortAtTheEnd", "x\xF0\x9F\x98", {'x', kBad}, {1, 3}},
        DecodeCase{"LeadAloneAtTheEnd", "\xC3", {kBad}, {1}},
        DecodeCase{"OverlongTwoBytes", "\xC0\xBD", {kBad, kBad}, {1, 1}},
        DecodeCase{"OverlongThreeBytes", "\xE0\x81\xB8", {kBad, kBad, kBad}, {1, 1, 1}},
        DecodeCase{"OverlongFourBytes", "\xF0\x8F\xBF\xBF", {kBad, kBad, kBad, kBad}, {1, 1, 1, 1}},
        DecodeCase{"Surrogate", "\xED\xA0\x80", {kBad, kBad, kBad}, {1, 1, 1}},
        DecodeCase{
            "BeyondTheLastCodePoint", "\xF4\x90\x80\x80", {kBad, kBad, kBad, kBad}, {1, 1, 1, 1}},
        DecodeCase{"BadThirdByte", "\xF0\x9F\x41\x80", {kBad, 'A', kBad}, {2, 1, 1}}));

}  // namespace
}  // namespace nv
