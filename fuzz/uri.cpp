// The URI parser: a parse never crashes, its parts are the pieces of the text (the host sits
// between any user info and any port, lower case), and the text put back together from them
// parses to the same parts.
#include <algorithm>
#include <cctype>

#include "engine/io/Uri.h"
#include "fuzz/FuzzSupport.h"

namespace {

std::string Join(const Engine::Uri& uri)
{
    std::string text = uri.scheme + "://";
    if (!uri.userInfo.empty()) text += uri.userInfo + "@";
    text += uri.host.find(':') != std::string::npos ? "[" + uri.host + "]" : uri.host;
    if (uri.port >= 0) text += ":" + std::to_string(uri.port);
    text += uri.path;
    if (uri.query) text += "?" + *uri.query;
    if (uri.fragment) text += "#" + *uri.fragment;
    return text;
}

bool Same(const Engine::Uri& a, const Engine::Uri& b)
{
    return a.scheme == b.scheme && a.userInfo == b.userInfo && a.host == b.host && a.port == b.port && a.path == b.path &&
           a.query == b.query && a.fragment == b.fragment;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz::QuietSetUp();
    std::optional<Engine::Uri> uri;
    {
        Fuzz::AllocationMeter meter;
        uri = Engine::Uri::TryParse(Fuzz::Text(data, size));
        meter.RequireWithin(size, 4, 1024, "Uri::TryParse");
    }
    if (!uri) return 0;
    Fuzz::Require(!uri->scheme.empty(), "a parse without a scheme");
    Fuzz::Require(std::none_of(uri->host.begin(), uri->host.end(), [](unsigned char c) { return std::isupper(c); }),
                  "an upper-case host");
    Fuzz::Require(uri->host.find('@') == std::string::npos && uri->host.find('/') == std::string::npos,
                  "user info or a path inside the host: " + uri->host);
    Fuzz::Require(uri->port >= -1 && uri->port <= 65535, "a port out of range");
    (void)uri->IsSecureForSecrets();
    auto joined = Join(*uri);
    auto again = Engine::Uri::TryParse(joined);
    Fuzz::Require(again && Same(*again, *uri), "parts put back together don't parse the same: " + joined);
    return 0;
}
