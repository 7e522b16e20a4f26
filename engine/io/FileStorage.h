#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace Engine {

// Files under the persistent data folder. A write never leaves a half-written file where a
// good one was: it goes to a temporary file beside the target, is flushed to disk, and only
// then renamed over the target. Failures throw std::system_error with the file and the cause;
// the previous file stays as it was and no temporary file is left behind.
class FileStorage final {
public:
    // Creates the folder when missing.
    static void WriteAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
    static std::vector<std::uint8_t> ReadAll(const std::filesystem::path& path);
};

} // namespace Engine
