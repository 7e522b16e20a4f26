#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace App {

// The command line of zorvane.
struct Options {
    bool headless = false;
    std::int64_t frames = -1; // run this many frames, then exit 0; < 0 runs until quit
    std::string dataDir;      // empty: $XDG_DATA_HOME/zorvane or ~/.local/share/zorvane
    std::string server;       // the backend's address; empty: offline
    std::string remoteConfig; // the remote configuration file; empty: remote_config.json in the data folder
    std::string cloudDir;     // the folder standing in for the cloud save; empty: not signed in
    std::string screenshot;   // write the last frame here as a PNG on exit
    std::string link;         // the link the game is opened with ("zorvane://..."); empty: none
    bool help = false;
    bool version = false;
};

// Parses the arguments; on a bad one, returns nothing and sets the error text.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);
std::string UsageText();
// Why the backend address can't be used, or nothing; a trailing "/" is dropped from it.
std::optional<std::string> CheckServerAddress(std::string& address);
// The data folder: the option's, else the XDG one.
std::string ResolveDataDir(const Options& options);

} // namespace App
