#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace App {

// The one copy of the game that plays on a data folder: an exclusive lock on "zorvane.lock" in
// it, held while this object lives. A second copy on the folder would write its older progress
// over the first one's when it quits.
class DataFolderLock final {
public:
    enum class Outcome { Held, HeldElsewhere, Failed };

    static constexpr const char* FileName = "zorvane.lock";

    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Creates the folder when it is missing and takes the lock without waiting. Failed sets
    // the problem; HeldElsewhere leaves everything as it was.
    Outcome Acquire(const std::filesystem::path& dataDir, std::string& problem);

private:
    int _fd = -1;
};

} // namespace App
