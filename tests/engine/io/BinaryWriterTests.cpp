/*
 * Pins the exact bytes BinaryWriter appends for numbers, booleans, strings and raw bytes. Expected
 * output is spelled out byte by byte, so a change of width or byte order fails here. The string
 * checks build their prefix with a second writer, so they lean on the table of 7-bit encodings
 * tested just before them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/io/BinaryWriter.h"

using Engine::BinaryWriter;
using Bytes = std::vector<std::uint8_t>;

TEST(BinaryWriter, LittleEndianLayout)
{
    BinaryWriter writer;
    writer.WriteInt32(0x01020304);
    // 1.0f has the bit pattern 0x3F800000, so its two zero bytes come first.
    writer.WriteSingle(1.0f);
    writer.WriteBoolean(true);
    writer.Write(std::int16_t{-2});
    writer.WriteInt64(-1);
    EXPECT_EQ(writer.Data(), (Bytes{0x04, 0x03, 0x02, 0x01, 0x00, 0x00, 0x80, 0x3F, 0x01, 0xFE, 0xFF,
                                    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST(BinaryWriter, SevenBitPrefixes)
{
    // Seven bits go in a byte, lowest group first, and 0x80 marks that more follow: 300 gives 0x2C
    // | 0x80 = 0xAC, then 300 >> 7 = 2. A value of -1 counts as 32 unsigned bits, so four groups
    // of seven leave 0x0F for the fifth byte.
    const struct {
        std::int32_t value;
        Bytes bytes;
    } cases[] = {
        {0, {0x00}},
        {127, {0x7F}},
        {128, {0x80, 0x01}},
        {300, {0xAC, 0x02}},
        {16383, {0xFF, 0x7F}},
        {16384, {0x80, 0x80, 0x01}},
        {INT32_MAX, {0xFF, 0xFF, 0xFF, 0xFF, 0x07}},
        {-1, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}},
    };
    for (const auto& c : cases) {
        BinaryWriter writer;
        writer.Write7BitEncodedInt(c.value);
        EXPECT_EQ(writer.Data(), c.bytes) << c.value;
    }

    // Strings carry their UTF-8 byte count the same way.
    for (std::size_t length : {0u, 127u, 128u, 16384u}) {
        BinaryWriter writer;
        writer.WriteString(std::string(length, 'a'));
        BinaryWriter prefix;
        prefix.Write7BitEncodedInt(static_cast<std::int32_t>(length));
        ASSERT_EQ(writer.Size(), prefix.Size() + length);
        EXPECT_TRUE(std::equal(prefix.Data().begin(), prefix.Data().end(), writer.Data().begin())) << length;
    }
    BinaryWriter utf8;
    utf8.Write("Zö"); // a literal goes to the string form, not the bool one
    EXPECT_EQ(utf8.Data(), (Bytes{0x03, 'Z', 0xC3, 0xB6}));
}

TEST(BinaryWriter, Int32PrefixedStringAndTake)
{
    BinaryWriter writer;
    writer.WriteInt32PrefixedString("ab");
    writer.WriteBytes(Bytes{9, 8});
    EXPECT_EQ(writer.Data(), (Bytes{0x02, 0x00, 0x00, 0x00, 'a', 'b', 9, 8}));
    // Take() hands over the bytes and leaves the writer empty.
    const Bytes taken = writer.Take();
    EXPECT_EQ(taken.size(), 8u);
    EXPECT_EQ(writer.Size(), 0u);
}
