/*
 * Turns a link into a user id by trying two link shapes in turn, the custom scheme first and the
 * web address second. A shape that does not match answers none, so TryExtractUserId simply moves
 * on to the next one. Both shapes cut out a piece of text, have it percent-decoded and end in
 * ParseUserId, which alone decides what counts as a number. Nothing is kept between calls.
 */
#include "game/Users/ProfileDeepLinkParser.h"

#include <charconv>
#include <vector>

#include "engine/io/PercentEncoding.h"
#include "engine/io/Uri.h"

namespace DragRacing::Users {

namespace {

// Folds only the letters A to Z, so the result does not depend on the locale; bytes outside ASCII
// have to match exactly.
bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::optional<std::uint64_t> IdFromQuery(const Engine::Uri& uri, std::string_view key)
{
    if (!uri.query) return std::nullopt;
    auto value = ProfileDeepLinkParser::QueryValue(*uri.query, key);
    return value ? ProfileDeepLinkParser::ParseUserId(*value) : std::nullopt;
}

// 2a.
std::optional<std::uint64_t> FromCustomScheme(const Engine::Uri& uri)
{
    if (!EqualsIgnoreCase(uri.scheme, ProfileDeepLinkParser::CustomScheme)) return std::nullopt;
    if (!EqualsIgnoreCase(uri.host, ProfileDeepLinkParser::CustomHost)) return std::nullopt;
    return IdFromQuery(uri, "userid");
}

// 2b. The host is compared whole: a look-alike such as "www.zorvane.invalid.example" is another site.
std::optional<std::uint64_t> FromWebAddress(const Engine::Uri& uri)
{
    if (uri.scheme != "https") return std::nullopt;
    if (!EqualsIgnoreCase(uri.host, ProfileDeepLinkParser::HttpsHost)) return std::nullopt;
    // A view into uri.path, so the pieces below are valid only while uri lives. Outer slashes are
    // dropped: "/profile/42/" gives the two pieces "profile" and "42", while "/profile//42" gives
    // three with an empty middle one and is refused.
    std::string_view rest = uri.path;
    while (!rest.empty() && rest.front() == '/') rest.remove_prefix(1);
    while (!rest.empty() && rest.back() == '/') rest.remove_suffix(1);
    if (rest.empty()) return std::nullopt;
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0;;) {
        const auto slash = rest.find('/', start);
        pieces.push_back(rest.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    if (!EqualsIgnoreCase(pieces[0], ProfileDeepLinkParser::ProfilePathSegment)) return std::nullopt;
    if (pieces.size() == 1) return IdFromQuery(uri, "userId");
    if (pieces.size() == 2) {
        // Decoding comes after the split, so an escaped slash ("%2F") cannot create another piece;
        // it ends up inside the id text and fails as a non-digit.
        auto decoded = Engine::PercentEncoding::TryDecode(pieces[1]);
        return decoded ? ProfileDeepLinkParser::ParseUserId(*decoded) : std::nullopt;
    }
    return std::nullopt;
}

} // namespace

bool ProfileDeepLinkParser::TryExtractUserId(std::string_view url, std::uint64_t& userId)
{
    userId = 0;
    auto uri = Engine::Uri::TryParse(url);
    if (!uri) return false;
    auto id = FromCustomScheme(*uri);
    if (!id) id = FromWebAddress(*uri);
    if (!id) return false;
    userId = *id;
    return true;
}

std::optional<std::uint64_t> ProfileDeepLinkParser::ParseUserId(std::string_view text)
{
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    // from_chars takes no plus sign, so one is removed here. The digit test that follows refuses
    // "+", "++5" and "+ 5".
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    std::uint64_t value = 0;
    // from_chars refuses a value above 2^64-1 with result_out_of_range.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that is no digit, so "12abc" yields 12 with end at "a";
    // comparing end with the text's end refuses it.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<std::string> ProfileDeepLinkParser::QueryValue(std::string_view query, std::string_view key)
{
    // 2c.
    if (!query.empty() && query.front() == '?') query.remove_prefix(1);
    if (query.empty()) return std::nullopt;
    for (std::size_t start = 0; start <= query.size();) {
        const auto amp = query.find('&', start);
        const auto piece = query.substr(start, amp == std::string_view::npos ? std::string_view::npos : amp - start);
        // Moved on before any continue, so skipped pieces cannot stall the loop. For
        // "a=1&userid=7" (12 characters) start goes 0, 4, 13, and 13 ends the loop.
        start = amp == std::string_view::npos ? query.size() + 1 : amp + 1;
        if (piece.empty()) continue;
        const auto equals = piece.find('=');
        if (!EqualsIgnoreCase(piece.substr(0, equals), key)) continue;
        // A key without "=" has an empty value, which is not the same as an absent key;
        // ParseUserId then refuses the empty text.
        if (equals == std::string_view::npos) return std::string();
        return Engine::PercentEncoding::TryDecode(piece.substr(equals + 1));
    }
    return std::nullopt;
}

} // namespace DragRacing::Users
