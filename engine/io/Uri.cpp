/*
 * Splits an absolute address into its parts and answers whether its host is this machine and
 * whether secrets may go to it. TryParse cuts from the outside in: scheme, then authority and
 * tail, then fragment and query, and last user info, host and port. Scheme and host are lowered on
 * the way, and the two questions compare them with lower-case text, so a Uri filled in by hand
 * must follow the same form.
 */
#include "engine/io/Uri.h"

#include <algorithm>
#include <cctype>

namespace Engine {

namespace {
std::string Lower(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}
} // namespace

std::optional<Uri> Uri::TryParse(std::string_view text)
{
    // The cast keeps bytes above 0x7F, negative where char is signed, from counting as control
    // characters.
    for (char c : text)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return std::nullopt;
    auto schemeEnd = text.find("://");
    if (schemeEnd == std::string_view::npos || schemeEnd == 0) return std::nullopt;
    if (!std::isalpha(static_cast<unsigned char>(text.front()))) return std::nullopt;
    Uri uri;
    uri.scheme = Lower(text.substr(0, schemeEnd));
    for (char c : uri.scheme)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return std::nullopt;
    std::string_view rest = text.substr(schemeEnd + 3);
    // With no delimiter find_first_of gives npos, and min turns that into the full length, leaving
    // the tail empty.
    const auto authorityEnd = std::min(rest.find_first_of("/?#"), rest.size());
    std::string_view authority = rest.substr(0, authorityEnd);
    std::string_view tail = rest.substr(authorityEnd);
    // Browsers read a backslash as a slash, so there it would end the host they visit.
    if (authority.find('\\') != std::string_view::npos) return std::nullopt;
    // The fragment is cut first because a "?" after "#" belongs to it: "/a#b?c" has the fragment
    // "b?c" and no query.
    if (auto hash = tail.find('#'); hash != std::string_view::npos) {
        uri.fragment = std::string(tail.substr(hash + 1));
        tail = tail.substr(0, hash);
    }
    if (auto question = tail.find('?'); question != std::string_view::npos) {
        uri.query = std::string(tail.substr(question + 1));
        tail = tail.substr(0, question);
    }
    uri.path = std::string(tail);
    // Credentials in the address would hide the real host after "@".
    if (auto at = authority.rfind('@'); at != std::string_view::npos) {
        // Split at the last "@", so "a@b@c" has the user info "a@b" and the host "c".
        uri.userInfo = std::string(authority.substr(0, at));
        authority = authority.substr(at + 1);
    }
    std::string_view host = authority;
    std::string_view port;
    // An IPv6 host has colons of its own, so the brackets decide where it ends. For "[::1]:8080"
    // the host is "::1" and what follows the bracket is ":8080".
    if (!authority.empty() && authority.front() == '[') {
        auto close = authority.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        host = authority.substr(1, close - 1);
        std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') return std::nullopt;
            port = after.substr(1);
        }
    } else if (auto colon = authority.rfind(':'); colon != std::string_view::npos) {
        // Only the last colon splits off a port. In "a:b:80" the host would be "a:b", which the
        // character check below refuses.
        host = authority.substr(0, colon);
        port = authority.substr(colon + 1);
    }
    if (host.empty()) return std::nullopt;
    const bool bracketed = !authority.empty() && authority.front() == '[';
    for (char c : host) {
        const bool allowed = std::isalnum(static_cast<unsigned char>(c)) || std::string_view("-._~!$&'()*+,;=%").find(c) != std::string_view::npos ||
                             (bracketed && c == ':');
        if (!allowed) return std::nullopt;
    }
    uri.host = Lower(host);
    if (!port.empty()) {
        int value = 0;
        for (char c : port) {
            // Testing the value before each new digit keeps it at no more than 655359 after the
            // step, so a long run of digits can't overflow the int.
            if (!std::isdigit(static_cast<unsigned char>(c)) || value > 65535) return std::nullopt;
            value = value * 10 + (c - '0');
        }
        if (value > 65535) return std::nullopt;
        uri.port = value;
    }
    return uri;
}

// Works on the text alone and looks up no names. The IPv6 form is compared without brackets, as
// TryParse stores it.
bool Uri::IsLoopback() const
{
    if (host == "localhost" || host == "::1") return true;
    // 127.0.0.0/8, written as a dotted quad.
    if (host.rfind("127.", 0) != 0) return false;
    // Digits and exactly three dots are required, so a name like "127.example.com" does not pass
    // for a local address.
    int dots = 0;
    for (char c : host) {
        if (c == '.')
            ++dots;
        else if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    }
    return dots == 3;
}

bool Uri::IsSecureForSecrets() const { return scheme == "https" || (scheme == "http" && IsLoopback()); }

} // namespace Engine
