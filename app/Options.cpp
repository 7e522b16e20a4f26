#include "app/Options.h"

#include <cstdlib>

namespace App {

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error)
{
    Options options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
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
            if (v->empty() || *end != '\0' || n < 0) {
                error = "--frames needs a whole number of frames, not '" + *v + "'";
                return std::nullopt;
            }
            options.frames = n;
        } else if (arg == "--data-dir") {
            auto v = value("--data-dir");
            if (!v) return std::nullopt;
            options.dataDir = *v;
        } else if (arg == "--server") {
            auto v = value("--server");
            if (!v) return std::nullopt;
            options.server = *v;
        } else if (arg == "--screenshot") {
            auto v = value("--screenshot");
            if (!v) return std::nullopt;
            options.screenshot = *v;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else {
            error = "unknown option '" + arg + "'";
            return std::nullopt;
        }
    }
    return options;
}

std::string UsageText()
{
    return "Usage: zorvane [options]\n"
           "  --headless        run without a window\n"
           "  --frames N        run N frames, then exit\n"
           "  --screenshot FILE write the last frame as a PNG on exit\n"
           "  --data-dir DIR    keep saves and settings in DIR\n"
           "                    (default: $XDG_DATA_HOME/zorvane or ~/.local/share/zorvane)\n"
           "  --server URL      the backend's address (e.g. http://127.0.0.1:PORT/redeem);\n"
           "                    without it the game runs offline\n"
           "  --help            show this help\n"
           "  --version         show the version\n";
}

std::string ResolveDataDir(const Options& options)
{
    if (!options.dataDir.empty()) return options.dataDir;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/zorvane";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/zorvane";
    return "zorvane-data";
}

} // namespace App
