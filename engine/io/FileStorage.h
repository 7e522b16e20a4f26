#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {

// A file that is there but can't be a save: not a regular file, or larger than the reader
// accepts. It is never read whole.
class UnusableFileError : public std::runtime_error {
public:
    explicit UnusableFileError(const std::string& reason) : std::runtime_error(reason) {}
};

// Files under the persistent data folder. A write never leaves a half-written file where a
// good one was: it goes to a temporary file beside the target, is flushed to disk, and only
// then renamed over the target. Failures throw std::system_error with the file and the cause;
// the previous file stays as it was and no temporary file is left behind.
class FileStorage final {
public:
    enum class Kind { Missing, Regular, Other };
    struct Entry {
        Kind kind = Kind::Missing;
        std::uintmax_t size = 0; // regular files only
    };

    // What the name points at. A FIFO, a device, a folder or a dangling link is Other.
    static Entry Probe(const std::filesystem::path& path);

    // Creates the folder when missing.
    static void WriteAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
    // WriteAtomic, skipped when the file already holds exactly these bytes; true when written.
    static bool WriteIfChanged(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
    // Only regular files of at most maxBytes are read (a FIFO is never waited on); anything
    // else throws UnusableFileError before the content is read.
    static std::vector<std::uint8_t> ReadAll(const std::filesystem::path& path,
                                             std::uintmax_t maxBytes = std::numeric_limits<std::uintmax_t>::max());

    // Renames the entry to "<stem>_<tag>_<UTC time>[_n]<extension>" beside it, never over an
    // existing name, and answers the new path. Works for any kind of entry (a link is moved,
    // not followed).
    static std::filesystem::path SetAside(const std::filesystem::path& path, const std::string& tag);
    // Copies a regular file to a name made the same way and answers it; the original stays.
    static std::filesystem::path CopyAside(const std::filesystem::path& path, const std::string& tag,
                                           std::uintmax_t maxBytes);

    // Creates, writes and removes a small file in the folder; throws std::system_error when the
    // folder can't be written.
    static void CheckWritable(const std::filesystem::path& folder);
};

} // namespace Engine
