/*
 * Turns the command line into an Options value and settles where the data is kept. ParseOptions
 * reads the arguments from left to right and stops at the first bad one; a server address passes
 * through CheckServerAddress, which also trims it in place. An option that is left out keeps its
 * default, and ResolveDataDir turns an empty data folder into one taken from the environment.
 */
#include "app/Options.h"

#include <cctype>
#include <cstdlib>

#include "engine/io/Uri.h"
#include "engine/platform/DeepLinkSocket.h"

namespace App {

std::optional<std::string> CheckServerAddress(std::string& address)
{
    // Read as unsigned char because the character tests are undefined for negative values, which
    // bytes outside ASCII can be in a plain char.
    for (unsigned char c : address)
        if (std::isspace(c) || std::iscntrl(c)) return "it holds a space or a control character";
    auto schemeEnd = address.find("://");
    if (schemeEnd == std::string::npos || schemeEnd == 0)
        return "it is not an address of the form http(s)://host[:port][/path]";
    // Request paths are joined with a "/" of their own.
    while (address.size() > schemeEnd + 3 && address.back() == '/') address.pop_back();
    // Only this copy is lowered for the comparison; the address keeps the case it was given in.
    std::string scheme = address.substr(0, schemeEnd);
    for (auto& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (scheme != "http" && scheme != "https") return "the scheme \"" + scheme + "\" is not supported; use http or https";
    if (address.find_first_of("?#") != std::string::npos) return "it may not hold a query (?) or a fragment (#)";

    std::string authority = address.substr(schemeEnd + 3);
    // With no "/" find gives npos, and substr then keeps the whole text.
    authority = authority.substr(0, authority.find('/'));
    // User information goes first, so that its colon isn't taken for the port's: "user:pw@host:80"
    // becomes "host:80".
    if (auto at = authority.rfind('@'); at != std::string::npos) authority = authority.substr(at + 1);
    std::string::size_type colon = std::string::npos;
    // An IPv6 host has colons of its own, so the port's colon counts only right after the "]". In
    // "[::1]:8080" the bracket closes at 4 and the colon is at 5.
    if (!authority.empty() && authority.front() == '[') {
        auto close = authority.find(']');
        if (close == std::string::npos) return "the host \"" + authority + "\" is not closed by \"]\"";
        if (close + 1 < authority.size()) {
            if (authority[close + 1] != ':') return "the host \"" + authority + "\" is malformed";
            colon = close + 1;
        }
    } else {
        colon = authority.rfind(':');
    }
    // ":8080" has its colon at 0, which leaves an empty host.
    if ((colon == std::string::npos ? authority : authority.substr(0, colon)).empty()) return "it names no host";
    if (colon != std::string::npos) {
        std::string port = authority.substr(colon + 1);
        // Five digits at most keep std::stoi far from overflow, and it runs only once the text is
        // known to be all digits. A colon with nothing after it is refused here too, while "0" and
        // "70000" fail the range test.
        bool digits = !port.empty() && port.size() <= 5;
        for (unsigned char c : port) digits = digits && std::isdigit(c);
        if (!digits || std::stoi(port) < 1 || std::stoi(port) > 65535)
            return "the port \"" + port + "\" is not a number from 1 to 65535";
    }
    if (!Engine::Uri::TryParse(address)) return "it is not an address of the form http(s)://host[:port][/path]";
    return std::nullopt;
}

// A repeated option overrides the earlier one, but a second link is an error. --help and --version
// only set flags, so a bad argument after them still fails the parse.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error)
{
    Options options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the next argument whatever it looks like and moves i past it, so the loop doesn't
        // read it as an option. "--frames -5" therefore reaches the number check and is refused
        // there.
        auto value = [&](const char* name) -> std::optional<std::string> {
            if (i + 1 >= args.size()) {
                error = std::string(name) + " needs a value";
                return std::nullopt;
            }
            return args[++i];
        };
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--frames") {
            auto v = value("--frames");
            if (!v) return std::nullopt;
            char* end = nullptr;
            long long n = std::strtoll(v->c_str(), &end, 10);
            // strtoll stops at the first character it can't use, so "12x" leaves end at "x". An
            // empty value would leave end at the terminator and pass as 0, hence its own test; 0
            // itself is accepted.
            if (v->empty() || *end != '\0' || n < 0) {
                error = "--frames needs a whole number of frames, not '" + *v + "'";
                return std::nullopt;
            }
            options.frames = n;
        } else if (arg == "--data-dir") {
            auto v = value("--data-dir");
            if (!v) return std::nullopt;
            // An empty value would quietly mean the default folder and its saves.
            if (v->empty()) {
                error = "--data-dir needs a folder, not an empty value";
                return std::nullopt;
            }
            options.dataDir = *v;
        } else if (arg == "--server") {
            auto v = value("--server");
            if (!v) return std::nullopt;
            options.server = *v;
            // Checks the stored copy, which may lose its trailing slashes, while the message below
            // quotes the value as it was typed.
            if (auto problem = CheckServerAddress(options.server)) {
                error = "--server '" + *v + "' is not usable: " + *problem;
                return std::nullopt;
            }
        } else if (arg == "--remote-config") {
            auto v = value("--remote-config");
            if (!v) return std::nullopt;
            options.remoteConfig = *v;
        } else if (arg == "--cloud-dir") {
            auto v = value("--cloud-dir");
            if (!v) return std::nullopt;
            options.cloudDir = *v;
        } else if (arg == "--screenshot") {
            auto v = value("--screenshot");
            if (!v) return std::nullopt;
            options.screenshot = *v;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (!arg.empty() && arg.front() != '-') {
            // A link, as a browser or the desktop hands it over: zorvane 'zorvane://...'.
            if (!options.link.empty()) {
                error = "only one link can be opened, not both '" + options.link + "' and '" + arg + "'";
                return std::nullopt;
            }
            if (!Engine::DeepLinkSocket::IsWellFormedLink(arg)) {
                error = "the link is empty, longer than " + std::to_string(Engine::DeepLinkSocket::MaxLinkLength) +
                        " bytes or holds a control character";
                return std::nullopt;
            }
            options.link = arg;
        } else {
            // An empty argument and a lone "-" end up here as well.
            error = "unknown option '" + arg + "'";
            return std::nullopt;
        }
    }
    return options;
}

// Written by hand and not tied to ParseOptions, so a new option needs its line here too.
std::string UsageText()
{
    return "Usage: zorvane [options] [LINK]\n"
           "  LINK              open the game at this link (zorvane://...); when the game\n"
           "                    already runs, the link is handed to it\n"
           "  --headless        run without a window\n"
           "  --frames N        run N frames, then exit\n"
           "  --screenshot FILE write the last frame as a PNG on exit\n"
           "  --data-dir DIR    keep saves and settings in DIR\n"
           "                    (default: $XDG_DATA_HOME/zorvane or ~/.local/share/zorvane)\n"
           "  --server URL      the backend's address (e.g. http://127.0.0.1:PORT/redeem);\n"
           "                    without it the game runs offline\n"
           "  --remote-config FILE  read the remote configuration from FILE\n"
           "                    (default: remote_config.json in the data folder, else the\n"
           "                    offline configuration the content ships with)\n"
           "  --cloud-dir DIR   keep the cloud save in DIR (share it between data folders);\n"
           "                    without it nobody is signed in to the cloud\n"
           "  --help            show this help\n"
           "  --version         show the version\n";
}

std::string ResolveDataDir(const Options& options)
{
    if (!options.dataDir.empty()) return options.dataDir;
    // A variable that is set but empty counts as unset; otherwise the folder would become
    // "/zorvane" at the file system's root.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/zorvane";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/zorvane";
    // With neither variable set, the folder is relative to the working directory, so the saves
    // found depend on where the game is started.
    return "zorvane-data";
}

} // namespace App
