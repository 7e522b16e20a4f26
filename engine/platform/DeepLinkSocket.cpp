/*
 * Passes one link from a second process to the running one over a Unix stream socket. The sending
 * side, HandOff, may block up to its time-outs; the listening side, made by Listen, works through
 * Poll, which accepts senders and lets Read carry each one as far as its bytes allow. Partial
 * input stays in the connection's buffer between polls. A connection ends after one link, a
 * refusal, an error or its deadline, and Poll then closes it.
 */
#include "engine/platform/DeepLinkSocket.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>

#include "engine/core/Log.h"

namespace Engine {

namespace {

// Refuses a path that would leave no room for the terminating zero: with a 108-byte sun_path the
// longest is 107 characters. The memset supplies that zero.
bool Address(const std::string& path, sockaddr_un& address)
{
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.c_str(), path.size());
    return true;
}

// The kernel supplies these credentials, so they don't depend on anything the peer says about
// itself.
bool PeerUser(int fd, uid_t& uid)
{
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0 || size != sizeof credentials) return false;
    uid = credentials.uid;
    return true;
}

// A blocking connection to whoever listens at path, or -1.
int Connect(const std::string& path)
{
    sockaddr_un address;
    if (!Address(path, address)) return -1;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Best effort: a sender that has gone raises no SIGPIPE, and a full buffer doesn't stall the
// caller.
void Answer(int fd, const char* text) { (void)!::send(fd, text, std::strlen(text), MSG_NOSIGNAL | MSG_DONTWAIT); }

std::string Reason() { return std::strerror(errno); }

} // namespace

std::string DeepLinkSocket::DefaultPath()
{
    const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR");
    if (!runtimeDir || !*runtimeDir) return {};
    return std::string(runtimeDir) + "/" + FileName;
}

bool DeepLinkSocket::IsWellFormedLink(std::string_view link)
{
    if (link.empty() || link.size() > MaxLinkLength) return false;
    // Bytes are compared unsigned so that UTF-8 passes: 0xC3 is 195, not a negative number below
    // 0x20.
    for (unsigned char c : link)
        if (c < 0x20 || c == 0x7f) return false;
    return true;
}

std::unique_ptr<DeepLinkSocket> DeepLinkSocket::Listen(const std::string& path, std::string& error, uid_t owner)
{
    sockaddr_un address;
    if (!Address(path, address)) {
        error = path.empty() ? "no $XDG_RUNTIME_DIR to put the link socket in" : "the link socket's path is too long: " + path;
        return nullptr;
    }
    struct stat existing {};
    // lstat looks at the entry itself, so a symbolic link is refused rather than followed.
    if (::lstat(path.c_str(), &existing) == 0) {
        if (!S_ISSOCK(existing.st_mode) || existing.st_uid != ::geteuid()) {
            error = path + " is not this user's socket; it is left alone";
            return nullptr;
        }
        // A socket file outlives its process, so it takes a connection that succeeds to show a
        // live listener; that copy sees an empty connection and drops it.
        if (const int live = Connect(path); live >= 0) {
            ::close(live);
            error = "another copy of the game already takes links at " + path;
            return nullptr;
        }
        ::unlink(path.c_str()); // left behind by a copy that ended without cleaning up
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        error = "no link socket: " + Reason();
        return nullptr;
    }
    // Made with no access for others from the start, not only after the chmod.
    const mode_t oldMask = ::umask(0177);
    // bind creates the file with 0777 & ~0177 = 0600. The mask belongs to the whole process, so it
    // is put back straight after.
    const int bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    ::umask(oldMask);
    if (bound != 0 || ::chmod(path.c_str(), 0600) != 0 || ::listen(fd, static_cast<int>(MaxPendingConnections)) != 0) {
        // The reason is read before the clean-up calls, which could overwrite errno.
        error = "can't listen for links at " + path + ": " + Reason();
        if (bound == 0) ::unlink(path.c_str());
        ::close(fd);
        return nullptr;
    }
    struct stat made {};
    ::lstat(path.c_str(), &made);
    auto socket = std::unique_ptr<DeepLinkSocket>(new DeepLinkSocket(fd, path, owner));
    socket->_inode = made.st_ino;
    return socket;
}

bool DeepLinkSocket::HandOff(const std::string& path, const std::string& link, std::chrono::milliseconds timeout)
{
    if (!IsWellFormedLink(link)) return false;
    const int fd = Connect(path);
    if (fd < 0) return false;
    uid_t listener = 0;
    bool taken = false;
    // Checked before a byte is sent, so another user's listener doesn't see the link.
    if (!PeerUser(fd, listener) || !IsPeerAllowed(listener, ::geteuid())) {
        Log::Warning("The link socket at " + path + " belongs to another user; the link is not handed to it.");
    } else {
        timeval limit{};
        // Splits the milliseconds: 2500 becomes 2 s and 500000 µs. The limit applies to each send
        // or receive, not to the whole exchange.
        limit.tv_sec = static_cast<time_t>(timeout.count() / 1000);
        limit.tv_usec = static_cast<suseconds_t>((timeout.count() % 1000) * 1000);
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        const std::string message = link + "\n";
        std::size_t sent = 0;
        while (sent < message.size()) {
            const ssize_t n = ::send(fd, message.data() + sent, message.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) break;
            sent += static_cast<std::size_t>(n);
        }
        if (sent == message.size()) {
            ::shutdown(fd, SHUT_WR);
            char reply[8] = {};
            std::size_t got = 0;
            while (got < sizeof reply - 1) {
                const ssize_t n = ::recv(fd, reply + got, sizeof reply - 1 - got, 0);
                if (n <= 0) break;
                got += static_cast<std::size_t>(n);
                if (std::memchr(reply, '\n', got)) break;
            }
            // An exact match, so "ERR", a cut-off answer or silence all count as not taken.
            taken = std::string_view(reply, got) == "OK\n";
        }
    }
    ::close(fd);
    return taken;
}

DeepLinkSocket::~DeepLinkSocket()
{
    for (auto& connection : _connections) ::close(connection.fd);
    ::close(_fd);
    // Only our own file: a later copy may have put its socket there.
    struct stat current {};
    if (::lstat(_path.c_str(), &current) == 0 && current.st_ino == _inode) ::unlink(_path.c_str());
}

// Accepting first lets a link that is already waiting be delivered in this same call. Connections
// still unfinished keep their order for the next one.
void DeepLinkSocket::Poll(const std::function<void(const std::string&)>& deliver)
{
    Accept();
    std::vector<Connection> open;
    for (auto& connection : _connections) {
        if (Read(connection, deliver)) open.push_back(std::move(connection));
        else ::close(connection.fd);
    }
    _connections = std::move(open);
}

void DeepLinkSocket::Accept()
{
    // At the cap, further senders stay in the kernel's queue until a later poll has room.
    while (_connections.size() < MaxPendingConnections) {
        const int fd = ::accept4(_fd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR && errno != ECONNABORTED)
                Log::Warning("The link socket could not take a connection: " + Reason());
            if (errno == EINTR || errno == ECONNABORTED) continue;
            return;
        }
        uid_t peer = 0;
        if (!PeerUser(fd, peer) || !IsPeerAllowed(peer, _owner)) {
            Log::Warning("A link from another user's process was refused.");
            ::close(fd);
            continue;
        }
        // The deadline runs from acceptance and isn't extended by arriving bytes, so a slow
        // trickle can't hold a place for long.
        _connections.push_back({fd, {}, std::chrono::steady_clock::now() + ConnectionTimeout});
    }
}

bool DeepLinkSocket::Read(Connection& connection, const std::function<void(const std::string&)>& deliver)
{
    constexpr std::size_t Limit = MaxLinkLength + 1; // the link and its newline
    bool ended = false;
    while (connection.buffer.size() < Limit && connection.buffer.find('\n') == std::string::npos) {
        char chunk[512];
        // Keeps the buffer within the limit: with 4000 bytes held, room is min(512, 97) = 97.
        const std::size_t room = std::min(sizeof chunk, Limit - connection.buffer.size());
        const ssize_t n = ::recv(connection.fd, chunk, room, 0);
        if (n > 0) {
            connection.buffer.append(chunk, static_cast<std::size_t>(n));
            continue;
        }
        // The sender has closed its writing side; what it sent counts as the link even without a
        // newline.
        if (n == 0) ended = true;
        else if (errno == EINTR) continue;
        else if (errno != EAGAIN && errno != EWOULDBLOCK) return false;
        break;
    }
    const auto newline = connection.buffer.find('\n');
    if (newline == std::string::npos && !ended) {
        if (connection.buffer.size() >= Limit) {
            Log::Warning("A link longer than " + std::to_string(MaxLinkLength) + " bytes was refused.");
            Answer(connection.fd, "ERR\n");
            return false;
        }
        // Checked after reading, so a link that has fully arrived is still taken past its
        // deadline.
        if (std::chrono::steady_clock::now() > connection.deadline) {
            Log::Warning("A link sender went quiet before finishing its link; it was dropped.");
            return false;
        }
        return true; // the rest comes later
    }
    if (ended && connection.buffer.empty()) return false; // a copy checking whether this one is alive
    // Without a newline, newline is npos and substr takes the whole buffer; bytes after a newline
    // are ignored.
    const std::string link = connection.buffer.substr(0, newline);
    if (!IsWellFormedLink(link)) {
        Log::Warning("A malformed link was refused.");
        Answer(connection.fd, "ERR\n");
        return false;
    }
    try {
        // A std::exception from the handler is logged and the sender still gets OK, since the link
        // was taken; let through, it would leave Poll before this connection was closed.
        deliver(link);
    } catch (const std::exception& error) {
        Log::Error(std::string("A link could not be handled: ") + error.what());
    }
    Answer(connection.fd, "OK\n"); // the sender ends once the game has it
    return false;
}

} // namespace Engine
