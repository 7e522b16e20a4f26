/*
 * Checks the binary reader against bytes from the matching writer and against bytes laid out by
 * hand. Two errors are kept apart: EndOfStream when the data stops too early, and InvalidDataError
 * when a length or count cannot be right. Callers can tell a cut-off record from a corrupt one by
 * that difference, so the tests pin which error each input gives.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"
#include "engine/io/EndOfStream.h"

using Engine::BinaryReader;
using Engine::BinaryWriter;
using Engine::EndOfStream;
using Engine::InvalidDataError;
using Bytes = std::vector<std::uint8_t>;

TEST(BinaryReader, RoundTripsEveryType)
{
    BinaryWriter writer;
    writer.Write(true);
    writer.Write(false);
    writer.WriteByte(0xAB);
    // The integers sit at the ends of their ranges, where a wrong width or a lost sign would show.
    writer.Write(std::int8_t{-128});
    writer.Write(std::int16_t{-32768});
    writer.Write(std::uint16_t{65535});
    writer.Write(std::int32_t{INT32_MIN});
    writer.Write(std::uint32_t{UINT32_MAX});
    writer.Write(std::int64_t{INT64_MIN});
    writer.Write(std::uint64_t{UINT64_MAX});
    writer.Write(-1.5f);
    // The smallest positive double, which would become 0 if it passed through a float on the way.
    writer.Write(std::numeric_limits<double>::denorm_min());
    writer.Write(std::numeric_limits<float>::quiet_NaN());
    writer.WriteString("");
    writer.WriteString("Zorvane \xF0\x9F\x8F\x81");
    // Longer than 127 bytes, so the length prefix needs a second byte: 200 is stored as C8 01.
    writer.WriteString(std::string(200, 'x'));
    writer.WriteInt32PrefixedString("SLOT_0");
    // Negative values are encoded as unsigned 32-bit numbers, so -5 takes all five bytes: FB FF FF
    // FF 0F.
    writer.Write7BitEncodedInt(-5);
    writer.WriteBytes(Bytes{1, 2, 3});

    BinaryReader reader(writer.Data());
    // The bytes carry no type marks, so the reads must repeat the writes in exactly the same
    // order.
    EXPECT_TRUE(reader.ReadBoolean());
    EXPECT_FALSE(reader.ReadBoolean());
    EXPECT_EQ(reader.ReadByte(), 0xAB);
    EXPECT_EQ(reader.ReadSByte(), -128);
    EXPECT_EQ(reader.ReadInt16(), -32768);
    EXPECT_EQ(reader.ReadUInt16(), 65535);
    EXPECT_EQ(reader.ReadInt32(), INT32_MIN);
    EXPECT_EQ(reader.ReadUInt32(), UINT32_MAX);
    EXPECT_EQ(reader.ReadInt64(), INT64_MIN);
    EXPECT_EQ(reader.ReadUInt64(), UINT64_MAX);
    EXPECT_EQ(reader.ReadSingle(), -1.5f);
    EXPECT_EQ(reader.ReadDouble(), std::numeric_limits<double>::denorm_min());
    // NaN is not equal to itself, so an equality check would fail here even on a correct read.
    EXPECT_TRUE(std::isnan(reader.ReadSingle()));
    EXPECT_EQ(reader.ReadString(), "");
    EXPECT_EQ(reader.ReadString(), "Zorvane \xF0\x9F\x8F\x81");
    EXPECT_EQ(reader.ReadString(), std::string(200, 'x'));
    EXPECT_EQ(reader.ReadInt32PrefixedString(), "SLOT_0");
    EXPECT_EQ(reader.Read7BitEncodedInt(), -5);
    EXPECT_EQ(reader.Remaining(), 3u);
    EXPECT_EQ(reader.ReadBytes(3), (Bytes{1, 2, 3}));
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(reader.Position(), writer.Size());
}

TEST(BinaryReader, AnyNonzeroByteIsTrue)
{
    const Bytes bytes{0x00, 0x01, 0x02, 0xFF};
    BinaryReader reader(bytes);
    EXPECT_FALSE(reader.ReadBoolean());
    EXPECT_TRUE(reader.ReadBoolean());
    EXPECT_TRUE(reader.ReadBoolean());
    EXPECT_TRUE(reader.ReadBoolean());
}

TEST(BinaryReader, TruncatedReadsThrowEndOfStream)
{
    // Size is the exact number of bytes each read needs, and the loop supplies one fewer.
    // ReadCount needs 4 for its own prefix before it can judge the count.
    const struct {
        std::size_t size;
        std::function<void(BinaryReader&)> read;
    } reads[] = {
        {2, [](BinaryReader& r) { r.ReadInt16(); }},
        {2, [](BinaryReader& r) { r.ReadUInt16(); }},
        {4, [](BinaryReader& r) { r.ReadInt32(); }},
        {4, [](BinaryReader& r) { r.ReadUInt32(); }},
        {8, [](BinaryReader& r) { r.ReadInt64(); }},
        {8, [](BinaryReader& r) { r.ReadUInt64(); }},
        {4, [](BinaryReader& r) { r.ReadSingle(); }},
        {8, [](BinaryReader& r) { r.ReadDouble(); }},
        {5, [](BinaryReader& r) { r.ReadBytes(5); }},
        {4, [](BinaryReader& r) { r.ReadCount(1); }},
    };
    for (const auto& c : reads) {
        const Bytes oneShort(c.size - 1, 0);
        BinaryReader reader(oneShort);
        EXPECT_THROW(c.read(reader), EndOfStream) << c.size;
        // The length is checked before the position moves, so a caller that catches the error is
        // still at the start of the value.
        EXPECT_EQ(reader.Position(), 0u); // nothing consumed by a failed read
    }
    BinaryReader empty(std::span<const std::uint8_t>{});
    EXPECT_THROW(empty.ReadByte(), EndOfStream);
    EXPECT_THROW(empty.ReadBoolean(), EndOfStream);

    const Bytes shortString{0x0A, 'a', 'b', 'c'}; // claims 10 bytes, has 3
    BinaryReader strings(shortString);
    EXPECT_THROW(strings.ReadString(), EndOfStream);
    // The top bit of each byte says that another follows, so the data ends in the middle of the
    // number.
    const Bytes unfinishedPrefix{0x80, 0x80};
    BinaryReader prefix(unfinishedPrefix);
    EXPECT_THROW(prefix.Read7BitEncodedInt(), EndOfStream);
    // The prefix is a little-endian 5, with a single byte of text behind it.
    const Bytes shortInt32String{0x05, 0x00, 0x00, 0x00, 'a'};
    BinaryReader int32String(shortInt32String);
    EXPECT_THROW(int32String.ReadInt32PrefixedString(), EndOfStream);
}

TEST(BinaryReader, ImpossibleLengthsAreInvalidData)
{
    // A 7-bit prefix has at most five bytes, and the fifth has room for only 4 bits, as 4 * 7 + 4
    // = 32; 0x7F there overflows, while 0x0F fits. That last form decodes to -1, a valid number
    // but not a valid string length, so it is ReadString that refuses it. Four bytes of 0xFF are
    // -1 as a plain 32-bit prefix.
    const struct {
        Bytes bytes;
        std::function<void(BinaryReader&)> read;
    } cases[] = {
        {{0x80, 0x80, 0x80, 0x80, 0x80, 0x01}, [](BinaryReader& r) { r.Read7BitEncodedInt(); }}, // 6 bytes
        {{0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, [](BinaryReader& r) { r.Read7BitEncodedInt(); }},       // > 32 bits
        {{0xFF, 0xFF, 0xFF, 0xFF, 0x0F}, [](BinaryReader& r) { r.ReadString(); }},              // length -1
        {{0xFF, 0xFF, 0xFF, 0xFF}, [](BinaryReader& r) { r.ReadInt32PrefixedString(); }},
    };
    for (const auto& c : cases) {
        BinaryReader reader(c.bytes);
        EXPECT_THROW(c.read(reader), InvalidDataError);
    }
}

TEST(BinaryReader, ReadCountRefusesCountsTheRecordCannotHold)
{
    BinaryWriter writer;
    // Nothing follows the count, so it is refused before a caller could reserve memory for two
    // billion elements.
    writer.WriteInt32(INT32_MAX);
    BinaryReader huge(writer.Data());
    EXPECT_THROW(huge.ReadCount(1), InvalidDataError);

    BinaryWriter negative;
    negative.WriteInt32(-1);
    BinaryReader negativeReader(negative.Data());
    EXPECT_THROW(negativeReader.ReadCount(1), InvalidDataError);

    BinaryWriter fits;
    fits.WriteInt32(3);
    // Twelve bytes hold 3 elements of 4 exactly; at 5 bytes each they would need 15, so the same
    // count is refused.
    fits.WriteBytes(Bytes(12, 0));
    BinaryReader exact(fits.Data());
    EXPECT_EQ(exact.ReadCount(4), 3);
    BinaryReader tooWide(fits.Data());
    EXPECT_THROW(tooWide.ReadCount(5), InvalidDataError);
    BinaryReader zeroSize(fits.Data());
    EXPECT_EQ(zeroSize.ReadCount(0), 3); // counted as at least one byte each

    BinaryWriter none;
    none.WriteInt32(0);
    BinaryReader empty(none.Data());
    // No elements need no bytes, so a zero count is accepted at the very end of the data.
    EXPECT_EQ(empty.ReadCount(8), 0);
}

TEST(BinaryReader, BrokenUtf8ReadsAsReplacementCharacters)
{
    // EF BF BD is the replacement character U+FFFD. A sequence that starts validly but is cut
    // short becomes one replacement, while bytes that can never belong together are replaced one
    // by one: three for the surrogate, two for the overlong form. The first expected text is split
    // in two literals because the b would otherwise be read as part of the hex escape.
    const struct {
        Bytes text;
        const char* expected;
    } cases[] = {
        {{'a', 0xFF, 'b'}, "a\xEF\xBF\xBD" "b"},
        {{0xE2, 0x82}, "\xEF\xBF\xBD"},                                 // cut short: one replacement
        {{0xED, 0xA0, 0x80}, "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},    // a surrogate
        {{0xC0, 0xAF}, "\xEF\xBF\xBD\xEF\xBF\xBD"},                     // overlong
        {{0xE2, 0x82, 0xAC}, "\xE2\x82\xAC"},                           // a valid euro sign
    };
    for (const auto& c : cases) {
        BinaryWriter writer;
        // The prefix counts bytes, not characters: the euro sign has length 3. Prefix and text are
        // written separately to put the raw bytes in the stream as they are.
        writer.Write7BitEncodedInt(static_cast<std::int32_t>(c.text.size()));
        writer.WriteBytes(c.text);
        BinaryReader reader(writer.Data());
        EXPECT_EQ(reader.ReadString(), c.expected);
    }
}
