#include "platform/cp932.h"

#include <gtest/gtest.h>

#include <string>

namespace nv {
namespace {

struct RoundTrip {
    const char* utf8;
    std::string cp932;
};

TEST(Cp932, RoundTripsTextIncludingTheNecAndIbmExtensions) {
    const RoundTrip cases[] = {
        {"abc 123", "abc 123"}, {"", ""},          {"あ", "\x82\xA0"}, {"漢字", "\x8A\xBF\x8E\x9A"},
        {"①", "\x87\x40"},      {"Ⅰ", "\x87\x54"}, {"㍉", "\x87\x5F"}, {"㌔", "\x87\x60"},
        {"鍼", "\xE8\x49"},  // the radical-sign marker; its trail byte is 'I'
        {"ｱ", "\xB1"},       // half-width katakana is one byte
        {"表", "\x95\x5C"},  // trail byte equal to a backslash
        {"x²", "x?"},        // not in CP932 at all
    };
    for (const RoundTrip& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(ToCp932(c.utf8), c.cp932);
        if (c.cp932.find('?') == std::string::npos) {
            EXPECT_EQ(FromCp932(c.cp932), c.utf8);
        }
    }
}

TEST(Cp932, LookAlikesStoreTheSameBytesAndReadBackAsOneForm) {
    const char* pairs[][2] = {
        {"〜", "～"}, {"−", "－"}, {"‖", "∥"}, {"¬", "￢"}, {"—", "―"}, {"¢", "￠"}, {"£", "￡"},
    };
    for (auto& pair : pairs) {
        SCOPED_TRACE(pair[0]);
        std::string bytes = ToCp932(pair[0]);
        ASSERT_EQ(bytes.size(), 2u);
        EXPECT_EQ(bytes, ToCp932(pair[1]));
        EXPECT_EQ(FromCp932(bytes), pair[1]);
    }
}

TEST(Cp932, BadInputBecomesReplacementCharactersWithoutLosingTheRest) {
    EXPECT_EQ(ToCp932("a\xFF"
                      "b"),
              "a?b");                       // stray byte in UTF-8
    EXPECT_EQ(ToCp932("a\xE3\x81"), "a?");  // UTF-8 cut off
    EXPECT_EQ(ToCp932("a\xE3\x81"
                      "b"),
              "a?b");                           // cut off by the next character, which stays
    EXPECT_EQ(ToCp932("\xE0\x81\xB8"), "???");  // an overlong "x" is no "x"
    EXPECT_EQ(ToCp932("😀x"), "?x");             // four-byte character
    EXPECT_EQ(FromCp932("a\x85\x40"
                        "b"),
              "a\uFFFD"
              "b");                            // undefined double-byte code
    EXPECT_EQ(FromCp932("a\x82"), "a\uFFFD");  // lead byte with no trail
    EXPECT_EQ(FromCp932("\xA0z"),
              "\uFFFD"
              "z");  // undefined single byte
}

TEST(Cp932, NamesTheFirstCharacterItLacks) {
    struct Case {
        std::string text;
        std::string lacking;
    };
    const Case cases[] = {
        {"x+1 ①Ⅰ㍉㌔鍼", ""},   {"〜−‖¬", ""},  // look-alikes of CP932 characters
        {"aé€b", "é"},          {"中ℵ", "ℵ"},
        {"ok\xFF\xFE", "0xFF"},  // a byte that is no UTF-8 at all
        {"\uFFFD", "\uFFFD"},    // the replacement character is a character like any other
    };
    for (const Case& c : cases) EXPECT_EQ(FirstCharacterCp932Lacks(c.text), c.lacking) << c.text;
}

TEST(Cp932, PrefixNeverSplitsADoubleByteCharacter) {
    const std::string text =
        "a\x82\xA0"
        "b\x8A\xBF";  // a あ b 漢
    struct Case {
        size_t maxBytes;
        size_t expected;
    } cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 3}, {4, 4}, {5, 4}, {6, 6}, {100, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxBytes);
        EXPECT_EQ(Cp932PrefixLength(text, c.maxBytes), c.expected);
    }
    // A trail byte that looks like a lead byte must not shift the pairing.
    EXPECT_EQ(Cp932PrefixLength("\x88\x9F\x88\x9F", 3), 2u);
    // A lead byte left alone at the end counts as one byte.
    EXPECT_EQ(Cp932PrefixLength("ab\x82", 3), 3u);
}

}  // namespace
}  // namespace nv
