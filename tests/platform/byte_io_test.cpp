/*
 * Tests ByteWriter and ByteReader on a byte vector. Fields round trip low byte first, and
 * fixed-width strings are cut or padded to their width. The writer appends to what the vector
 * holds and can Seek back to overwrite a field. A read that does not fit returns zero or empty,
 * makes Ok false and leaves Remaining at 0.
 */
#include "platform/byte_io.h"

#include <gtest/gtest.h>

#include <vector>

namespace nv {
namespace {

TEST(ByteIo, FieldsRoundTripLittleEndian) {
    std::vector<uint8_t> bytes;
    ByteWriter w(bytes);
    w.U8(0xAB);
    w.U16(0x1234);
    w.I16(-2);
    w.U32(0xDEADBEEF);
    w.I32(-100000);
    w.F32(3.14159f);
    // FixedString always writes exactly the given number of bytes: 4 here and 5 below.
    w.FixedString("abcdef", 4);  // cut to three bytes and a NUL
    w.FixedString("xy", 5);
    w.Zeros(2);
    ASSERT_EQ(bytes.size(), 1u + 2 + 2 + 4 + 4 + 4 + 4 + 5 + 2);
    // Low byte first: 0x1234 is stored as 0x34 then 0x12.
    EXPECT_EQ(bytes[1], 0x34);
    EXPECT_EQ(bytes[2], 0x12);

    ByteReader r(bytes);
    EXPECT_EQ(r.U8(), 0xAB);
    EXPECT_EQ(r.U16(), 0x1234);
    EXPECT_EQ(r.I16(), -2);
    EXPECT_EQ(r.U32(), 0xDEADBEEFu);
    EXPECT_EQ(r.I32(), -100000);
    // Exact equality holds because the float's bits are stored and read back unchanged.
    EXPECT_EQ(r.F32(), 3.14159f);
    EXPECT_EQ(r.FixedString(4), "abc");
    EXPECT_EQ(r.FixedString(5), "xy");
    EXPECT_EQ(r.U16(), 0);
    EXPECT_TRUE(r.Ok());
    EXPECT_EQ(r.Remaining(), 0u);
}

TEST(ByteIo, WriterSeeksBackToPatchAField) {
    std::vector<uint8_t> bytes = {9};
    ByteWriter w(bytes);  // appends after what is there
    w.U32(0);
    w.U16(7);
    // Seek takes a position in the whole vector, counting the byte already there. Writing then
    // overwrites in place: the size stays 7.
    w.Seek(1);
    w.U32(42);
    EXPECT_EQ(bytes, (std::vector<uint8_t>{9, 42, 0, 0, 0, 7, 0}));
}

TEST(ByteIo, ReadingPastTheEndFailsSafely) {
    const std::vector<uint8_t> bytes = {1, 2, 3};
    {
        ByteReader r(bytes);
        EXPECT_EQ(r.U16(), 0x0201);
        // After a read that fails, Remaining reports 0 and later reads return 0.
        EXPECT_EQ(r.U32(), 0u);  // only one byte left: zero, and failed
        EXPECT_FALSE(r.Ok());
        EXPECT_EQ(r.U8(), 0);
        EXPECT_EQ(r.Remaining(), 0u);
    }
    {
        ByteReader r(bytes);
        EXPECT_TRUE(r.Bytes(4).empty());
        EXPECT_FALSE(r.Ok());
    }
    {
        ByteReader r(bytes);
        EXPECT_EQ(r.FixedString(10), "");
        EXPECT_FALSE(r.Ok());
    }
    {
        ByteReader r(bytes);
        r.Seek(1000);
        EXPECT_FALSE(r.Ok());
        EXPECT_EQ(r.Remaining(), 0u);
        EXPECT_EQ(r.U8(), 0);
    }
    {
        ByteReader r(bytes);
        // A count as large as size_t allows is rejected without wrapping, and it leaves the reader
        // Ok, as the next line shows.
        EXPECT_FALSE(r.Has(size_t(-1)));
        EXPECT_EQ(r.Bytes(3).size(), 3u);
        EXPECT_TRUE(r.Ok());
        // A zero-byte read at the very end succeeds and keeps the reader Ok.
        EXPECT_TRUE(r.Bytes(0).empty());
        EXPECT_TRUE(r.Ok());
    }
}

}  // namespace
}  // namespace nv
