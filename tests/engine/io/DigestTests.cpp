/*
 * Checks SHA-1 and MD5 against their published digests for "abc" and for empty input, in
 * lower-case hex, and checks that text and a byte vector with the same content hash alike.
 */
#include <gtest/gtest.h>

#include "engine/io/Digest.h"

using Engine::Digest;

TEST(Digest, MatchesTheStandardTestVectors)
{
    EXPECT_EQ(Digest::ToHex(Digest::Sha1("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(Digest::ToHex(Digest::Sha1("")), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
    EXPECT_EQ(Digest::ToHex(Digest::Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Digest::ToHex(Digest::Md5("")), "d41d8cd98f00b204e9800998ecf8427e");
    const std::vector<std::uint8_t> bytes{'a', 'b', 'c'};
    EXPECT_EQ(Digest::Sha1(bytes), Digest::Sha1("abc"));
    EXPECT_EQ(Digest::Md5(bytes), Digest::Md5("abc"));
}
