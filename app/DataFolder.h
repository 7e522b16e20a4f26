#pragma once

#include <optional>
#include <string>

namespace App {

// Makes sure the data folder and its "Save" folder exist and can be written, before anything
// is played that could not be kept. Answers the problem, or nothing.
std::optional<std::string> PrepareDataFolder(const std::string& dataDir);

} // namespace App
