/*
 * Replaces, reads, probes, renames and copies files through POSIX calls. WriteIfChanged chains
 * Probe, ReadAll and WriteAtomic, while SetAside and CopyAside share one naming scheme and try
 * numbered names until one is free. A file being written is held in a TempFile, whose destructor
 * closes and deletes it unless keep is set, so an exception midway cleans up. Content is flushed
 * before keep is set, and the folder is synced after that.
 */
#include "engine/io/FileStorage.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <string>
#include <system_error>

#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Time.h"

namespace Engine {

namespace {

[[noreturn]] void Fail(int error, const std::string& what, const std::filesystem::path& path)
{
    throw std::system_error(error, std::generic_category(), what + " " + path.string());
}

// Closes the descriptor and removes the temporary file unless the rename went through.
struct TempFile {
    std::filesystem::path path;
    int fd = -1;
    bool keep = false;
    ~TempFile()
    {
        // A descriptor of -1 means nothing is open, or that it was already closed by hand.
        if (fd >= 0) ::close(fd);
        if (!keep) ::unlink(path.c_str());
    }
};

void SyncFolder(const std::filesystem::path& folder)
{
    // Makes the rename itself durable; a folder that can't be opened only loses that guarantee.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

void FileStorage::WriteAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes)
{
    std::filesystem::path folder = path.parent_path();
    // A bare file name has an empty parent, meaning the current directory, so there is nothing to
    // create.
    if (!folder.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec) Fail(ec.value(), "Can't create the folder for", path);
    }

    // The process id separates processes and the atomic counter separates writes within one,
    // including those on different threads.
    static std::atomic<unsigned> counter{0};
    TempFile temp;
    // The temporary name extends the target's own path, which keeps both in one folder; a rename
    // can't cross file systems.
    temp.path = path;
    temp.path += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    temp.fd = ::open(temp.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (temp.fd < 0) Fail(errno, "Can't create a temporary file for", path);

    std::size_t written = 0;
    // One call may take fewer bytes than asked, so the loop continues from what was accepted. An
    // interrupted call is repeated, and a result of 0 is reported as EIO instead of looping
    // forever.
    while (written < bytes.size()) {
        ssize_t n = ::write(temp.fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) Fail(n < 0 ? errno : EIO, "Can't write", path);
        written += static_cast<std::size_t>(n);
    }
    // The content must reach the disk before the rename, or a crash could leave the final name on
    // incomplete data.
    if (::fsync(temp.fd) != 0) Fail(errno, "Can't flush", path);
    int fd = temp.fd;
    // Cleared before closing, so that if close fails the destructor doesn't close the same number
    // again; another thread may have been given it by then.
    temp.fd = -1;
    if (::close(fd) != 0) Fail(errno, "Can't close", path);
    if (::rename(temp.path.c_str(), path.c_str()) != 0) Fail(errno, "Can't replace", path);
    // The temporary name is gone after the rename, so the destructor has nothing to delete.
    temp.keep = true;
    SyncFolder(folder);
}

FileStorage::Entry FileStorage::Probe(const std::filesystem::path& path)
{
    struct stat info {};
    // stat follows links, so a link to a regular file counts as Regular with the size of its
    // target.
    if (::stat(path.c_str(), &info) == 0) {
        if (S_ISREG(info.st_mode)) return {Kind::Regular, static_cast<std::uintmax_t>(info.st_size)};
        return {Kind::Other, 0};
    }
    // A link to nowhere is still an entry under the save's name.
    if (::lstat(path.c_str(), &info) == 0) return {Kind::Other, 0};
    return {Kind::Missing, 0};
}

bool FileStorage::WriteIfChanged(const std::filesystem::path& path, std::span<const std::uint8_t> bytes)
{
    Entry entry = Probe(path);
    // A different size already proves a change and saves reading the file.
    if (entry.kind == Kind::Regular && entry.size == bytes.size()) {
        try {
            // The expected size is also the limit: a file that has grown since the probe throws
            // and is then rewritten. One that has shrunk fails the comparison, which covers both
            // lengths.
            auto current = ReadAll(path, bytes.size());
            if (std::equal(current.begin(), current.end(), bytes.begin(), bytes.end())) return false;
        } catch (const std::exception&) {
            // Unreadable: the write below replaces it or reports why it can't.
        }
    }
    WriteAtomic(path, bytes);
    return true;
}

std::vector<std::uint8_t> FileStorage::ReadAll(const std::filesystem::path& path, std::uintmax_t maxBytes)
{
    // Non-blocking, so opening a FIFO doesn't wait for a writer; it is refused below anyway.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) Fail(errno, "Can't open", path);
    struct stat info {};
    // Inspects the open descriptor, not the name, so the checks apply to the very file that is
    // read even if the name is replaced meanwhile.
    if (::fstat(fd, &info) != 0) {
        // Saved first, because close may overwrite errno.
        int error = errno;
        ::close(fd);
        Fail(error, "Can't inspect", path);
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        throw UnusableFileError("not a regular file");
    }
    auto tooLarge = [maxBytes] { return UnusableFileError("larger than " + std::to_string(maxBytes) + " bytes"); };
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        ::close(fd);
        throw tooLarge();
    }
    std::vector<std::uint8_t> bytes;
    // The size is only a hint for the allocation; the loop reads until the end of the file,
    // wherever that turns out to be.
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    std::uint8_t buffer[64 * 1024];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            int error = errno;
            ::close(fd);
            Fail(error, "Can't read", path);
        }
        if (n == 0) break;
        // The file may grow while it is read.
        if (bytes.size() + static_cast<std::size_t>(n) > maxBytes) {
            ::close(fd);
            throw tooLarge();
        }
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    ::close(fd);
    return bytes;
}

namespace {

// For "a/save.dat" with tag "bad" and stamp "S", attempt 0 gives "a/save_bad_S.dat" and attempt 1
// gives "a/save_bad_S_2.dat".
std::filesystem::path AsideName(const std::filesystem::path& path, const std::string& tag, const std::string& stamp,
                                int attempt)
{
    // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on "literal" + string.
    std::string name = path.stem().string();
    name += '_';
    name += tag;
    name += '_';
    name += stamp;
    if (attempt > 0) {
        name += '_';
        name += std::to_string(attempt + 1);
    }
    name += path.extension().string();
    return path.parent_path() / name;
}

// Precise to the second, so two files set aside within one second can ask for the same name; the
// attempt number then tells them apart.
std::string Stamp() { return Time::UtcNow().ToString("yyyyMMdd_HHmmss"); }

constexpr int MaxAsideAttempts = 10000;

} // namespace

std::filesystem::path FileStorage::SetAside(const std::filesystem::path& path, const std::string& tag)
{
    // Taken once, so that between attempts only the number changes.
    std::string stamp = Stamp();
    for (int attempt = 0; attempt < MaxAsideAttempts; ++attempt) {
        auto target = AsideName(path, tag, stamp, attempt);
        // The kernel checks for the target and renames in a single step, so a name that appears at
        // the last moment is not overwritten.
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
            SyncFolder(path.parent_path());
            return target;
        }
        if (errno == EEXIST) continue;
        // These two codes can mean that the flag or the call isn't supported and lead to the
        // fallback; other errors are final.
        if (errno != EINVAL && errno != ENOSYS) Fail(errno, "Can't set aside", path);
        // A file system without no-replace renames: look first.
        std::error_code ec;
        // Doesn't follow links, so a dangling link counts as a taken name. A failed inspection
        // does too, and the next number is tried.
        if (std::filesystem::symlink_status(target, ec).type() != std::filesystem::file_type::not_found) continue;
        if (::rename(path.c_str(), target.c_str()) != 0) Fail(errno, "Can't set aside", path);
        SyncFolder(path.parent_path());
        return target;
    }
    Fail(EEXIST, "No free name to set aside", path);
}

std::filesystem::path FileStorage::CopyAside(const std::filesystem::path& path, const std::string& tag,
                                             std::uintmax_t maxBytes)
{
    // Reads the whole original before a copy is created, so an unusable or oversized file leaves
    // nothing behind.
    auto bytes = ReadAll(path, maxBytes);
    std::string stamp = Stamp();
    for (int attempt = 0; attempt < MaxAsideAttempts; ++attempt) {
        // Made anew for each attempt, so its destructor deals with one name only.
        TempFile copy;
        copy.path = AsideName(path, tag, stamp, attempt);
        // O_EXCL: an earlier copy under this name is never replaced.
        copy.fd = ::open(copy.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (copy.fd < 0) {
            copy.keep = true; // not ours
            if (errno == EEXIST) continue;
            Fail(errno, "Can't copy aside", path);
        }
        std::size_t written = 0;
        while (written < bytes.size()) {
            ssize_t n = ::write(copy.fd, bytes.data() + written, bytes.size() - written);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) Fail(n < 0 ? errno : EIO, "Can't copy aside", path);
            written += static_cast<std::size_t>(n);
        }
        if (::fsync(copy.fd) != 0) Fail(errno, "Can't flush the copy of", path);
        // Set only once the copy is flushed; until then a failure deletes the partial copy. The
        // destructor still closes the descriptor.
        copy.keep = true;
        SyncFolder(path.parent_path());
        return copy.path;
    }
    Fail(EEXIST, "No free name to copy aside", path);
}

void FileStorage::CheckWritable(const std::filesystem::path& folder)
{
    std::error_code ec;
    // The check can answer false without an error, for example for a plain file; ENOTDIR then
    // serves as the cause.
    if (!std::filesystem::is_directory(folder, ec)) Fail(ec ? ec.value() : ENOTDIR, "Not a folder:", folder);
    // After a successful open keep stays false, so the small file is removed on success and on
    // failure alike.
    TempFile probe;
    probe.path = folder / (".write-check-" + std::to_string(::getpid()));
    // Without O_EXCL, a file left under this name is emptied and used again instead of failing the
    // check.
    probe.fd = ::open(probe.path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (probe.fd < 0) {
        probe.keep = true;
        Fail(errno, "Can't write in", folder);
    }
    const std::uint8_t byte = 0;
    if (::write(probe.fd, &byte, 1) != 1) Fail(errno ? errno : EIO, "Can't write in", folder);
    // Flushing brings out errors that a write into the cache alone may not show yet.
    if (::fsync(probe.fd) != 0) Fail(errno, "Can't write in", folder);
}

} // namespace Engine
