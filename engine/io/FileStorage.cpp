#include "engine/io/FileStorage.h"

#include <atomic>
#include <cerrno>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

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
    if (!folder.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec) Fail(ec.value(), "Can't create the folder for", path);
    }

    static std::atomic<unsigned> counter{0};
    TempFile temp;
    temp.path = path;
    temp.path += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    temp.fd = ::open(temp.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (temp.fd < 0) Fail(errno, "Can't create a temporary file for", path);

    std::size_t written = 0;
    while (written < bytes.size()) {
        ssize_t n = ::write(temp.fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) Fail(n < 0 ? errno : EIO, "Can't write", path);
        written += static_cast<std::size_t>(n);
    }
    if (::fsync(temp.fd) != 0) Fail(errno, "Can't flush", path);
    int fd = temp.fd;
    temp.fd = -1;
    if (::close(fd) != 0) Fail(errno, "Can't close", path);
    if (::rename(temp.path.c_str(), path.c_str()) != 0) Fail(errno, "Can't replace", path);
    temp.keep = true;
    SyncFolder(folder);
}

std::vector<std::uint8_t> FileStorage::ReadAll(const std::filesystem::path& path)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) Fail(errno, "Can't open", path);
    std::vector<std::uint8_t> bytes;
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
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    ::close(fd);
    return bytes;
}

} // namespace Engine
