/*
 * Covers the text encodings and address rules of the io folder: Base64, percent encoding, GUID
 * text and URI parsing. Malformed input is expected to come back as an empty result or false, not
 * as a best guess. The URI tests matter most to callers that send secrets, since they fix which
 * addresses count as secure and where the host ends.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/io/Base64.h"
#include "engine/io/Guid.h"
#include "engine/io/PercentEncoding.h"
#include "engine/io/Uri.h"

using Bytes = std::vector<std::uint8_t>;

TEST(Base64, EncodesWithFillAndRefusesNonCanonicalText)
{
    EXPECT_EQ(Engine::Base64::Encode(Bytes{}), "");
    EXPECT_EQ(Engine::Base64::Encode(Bytes{'f'}), "Zg==");
    EXPECT_EQ(Engine::Base64::Encode(Bytes{'f', 'o'}), "Zm8=");
    EXPECT_EQ(Engine::Base64::Encode(Bytes{'f', 'o', 'o'}), "Zm9v");
    // These bytes reach the last two letters of the alphabet: the bits split into 62, 63 and 60,
    // giving '+', '/' and '8'.
    EXPECT_EQ(Engine::Base64::Encode(Bytes{0xFB, 0xFF}), "+/8=");
    EXPECT_EQ(Engine::Base64::Decode("Zm8="), (Bytes{'f', 'o'}));
    EXPECT_EQ(Engine::Base64::Decode(""), Bytes{});
    // In order: fill missing, fill inside a group, a lone letter with too few bits for a byte, a
    // letter outside the alphabet, leftover bits that aren't zero ('h' is 100001, where "Zg==" has
    // 100000), and fill before the last group.
    for (const char* bad : {"Zm8", "Zm=8", "Z===", "Zm9v!A==", "Zh==", "Zm9=Zm9v"})
        EXPECT_FALSE(Engine::Base64::Decode(bad)) << bad;
}

TEST(PercentEncoding, KeepsOnlyUnreservedBytes)
{
    EXPECT_EQ(Engine::PercentEncoding::Encode("aZ09-._~"), "aZ09-._~");
    EXPECT_EQ(Engine::PercentEncoding::Encode("a b&c=d/e#f?g"), "a%20b%26c%3Dd%2Fe%23f%3Fg");
    EXPECT_EQ(Engine::PercentEncoding::Encode("é"), "%C3%A9");
}

TEST(Guid, NewIdsHaveTheTextFormAndDiffer)
{
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        std::string id = Engine::Guid::NewGuidText();
        EXPECT_TRUE(Engine::Guid::IsGuidText(id)) << id;
        EXPECT_EQ(id, [&] { std::string l = id; for (char& c : l) c = static_cast<char>(std::tolower(c)); return l; }());
        // Index 14 is the first digit of the third group, which holds the version; 4 means a
        // random id.
        EXPECT_EQ(id[14], '4');
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 100u);
    EXPECT_FALSE(Engine::Guid::IsGuidText("not-a-guid"));
    // Both texts below have the right length of 36, but one has no dashes and the other has its
    // first dash a place too early.
    EXPECT_FALSE(Engine::Guid::IsGuidText("0123456789abcdef0123456789abcdef0123"));
    EXPECT_FALSE(Engine::Guid::IsGuidText("0123456-89ab-cdef-0123-456789abcdef0"));
}

TEST(Uri, SecretsGoOnlyToHttpsOrThisMachine)
{
    struct Case {
        const char* url;
        bool secure;
    };
    for (Case c : {Case{"https://example.com/redeem", true}, Case{"HTTPS://Example.com:8443/x", true},
                   Case{"http://127.0.0.1:8080/redeem", true}, Case{"http://localhost/x", true},
                   Case{"http://[::1]:9/x", true}, Case{"http://example.com/redeem", false},
                   Case{"http://127.0.0.1.evil.com/x", false}, Case{"http://127.0.0.1@evil.com/x", false},
                   Case{"ftp://127.0.0.1/x", false}}) {
        auto uri = Engine::Uri::TryParse(c.url);
        // A refused parse and a parsed but insecure address both count as false here. The two
        // look-alike cases carry the loopback address as the start of a longer host name and as
        // the user part before '@'.
        EXPECT_EQ(uri && uri->IsSecureForSecrets(), c.secure) << c.url;
    }
    EXPECT_FALSE(Engine::Uri::TryParse("/player/logIn"));
}

TEST(Uri, ABackslashBeforeThePathIsRefusedSinceBrowsersEndTheHostThere)
{
    for (const char* url : {"https://evil.com\\@example.com/profile/4711", "https://example.com\\evil/x", "https://a\\b@example.com/",
                            "https://example.com:80\\/x", "https://example.com\\?x=1"})
        EXPECT_FALSE(Engine::Uri::TryParse(url)) << url;
    // Once the first '/' has ended the host, a backslash is ordinary text and is kept as it is.
    auto inPath = Engine::Uri::TryParse("https://example.com/a\\b?c=\\");
    ASSERT_TRUE(inPath);
    EXPECT_EQ(inPath->host, "example.com");
    EXPECT_EQ(inPath->path, "/a\\b");
}
