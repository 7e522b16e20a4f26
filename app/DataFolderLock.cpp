/*
 * Keeps a data folder to one running copy through a non-blocking flock on a file inside it; the
 * descriptor is stored only once the lock is taken, and holding it open is what holds the lock.
 */
#include "app/DataFolderLock.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace App {

DataFolderLock::~DataFolderLock()
{
    // Closing the descriptor releases the lock; the file stays for the next start.
    if (_fd >= 0) ::close(_fd);
}

DataFolderLock::Outcome DataFolderLock::Acquire(const std::filesystem::path& dataDir, std::string& problem)
{
    // A repeated call on the same object answers Held without looking at dataDir.
    if (_fd >= 0) return Outcome::Held;
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) {
        problem = "can't create the data folder " + dataDir.string() + ": " + ec.message();
        return Outcome::Failed;
    }
    const auto path = dataDir / FileName;
    // O_CLOEXEC keeps programs started from here from inheriting the descriptor, and the lock with
    // it; O_NOFOLLOW refuses a symbolic link under this name.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        problem = "can't open the lock file " + path.string() + ": " + std::strerror(errno);
        return Outcome::Failed;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because close may overwrite errno.
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) return Outcome::HeldElsewhere;
        problem = "can't lock the data folder " + dataDir.string() + ": " + std::strerror(error);
        return Outcome::Failed;
    }
    _fd = fd;
    return Outcome::Held;
}

} // namespace App
