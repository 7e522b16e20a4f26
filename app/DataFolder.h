#pragma once

#include <optional>
#include <string>

namespace App {

// Makes sure the data folder and its "Save" folder exist and can be written, before anything
// is played that could not be kept. Answers the problem, or nothing.
std::optional<std::string> PrepareDataFolder(const std::string& dataDir);

// The remote configuration file to read: the one given; else none (the data folder's own
// "remote_config.json") when the data folder has one; else the content's offline configuration
// (the season the game ships with) when there is one.
std::string RemoteConfigFile(const std::string& given, const std::string& dataDir, const std::string& contentRoot);

} // namespace App
