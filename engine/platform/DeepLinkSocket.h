#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The desktop's channel for links that arrive while the game runs: a Unix socket only its own
// user can reach (mode 0600 under $XDG_RUNTIME_DIR, and every peer's user checked). A second copy
// of the game started with a link hands it over here and exits. One link per connection, ended
// by a newline; the listener answers "OK" once it has taken it. Never blocks the main loop.
class DeepLinkSocket final {
public:
    static constexpr std::size_t MaxLinkLength = 4096;
    static constexpr std::size_t MaxPendingConnections = 8;
    static constexpr std::chrono::milliseconds ConnectionTimeout{2000}; // a quiet sender is dropped
    static constexpr std::chrono::milliseconds AnswerTimeout{10000};   // a game busy loading answers late
    static constexpr const char* FileName = "zorvane-links.sock";

    // Where this user's game listens; empty when $XDG_RUNTIME_DIR is not set.
    static std::string DefaultPath();
    // Only the user who runs the game may hand it links.
    static bool IsPeerAllowed(uid_t peer, uid_t owner) { return peer == owner; }
    // Fit to hand on: not empty, at most MaxLinkLength bytes and no control characters.
    static bool IsWellFormedLink(std::string_view link);

    // Listens at path for links from owner's processes; nothing (with the reason in error) when the
    // socket can't be made or another copy already listens there.
    static std::unique_ptr<DeepLinkSocket> Listen(const std::string& path, std::string& error, uid_t owner = ::geteuid());
    // Hands the link to the copy listening at path; true once that copy has taken it.
    static bool HandOff(const std::string& path, const std::string& link, std::chrono::milliseconds timeout = AnswerTimeout);

    DeepLinkSocket(const DeepLinkSocket&) = delete;
    DeepLinkSocket& operator=(const DeepLinkSocket&) = delete;
    ~DeepLinkSocket(); // closes the socket and removes its file

    const std::string& Path() const { return _path; }
    // Takes waiting senders and reads what they sent without blocking; each complete, well-formed
    // link goes to deliver (on the caller's thread). Refused peers and bad input are logged.
    void Poll(const std::function<void(const std::string&)>& deliver);

private:
    struct Connection {
        int fd = -1;
        std::string buffer;
        std::chrono::steady_clock::time_point deadline;
    };

    DeepLinkSocket(int fd, std::string path, uid_t owner) : _fd(fd), _path(std::move(path)), _owner(owner) {}
    void Accept();
    // False once the connection is done with.
    bool Read(Connection& connection, const std::function<void(const std::string&)>& deliver);

    int _fd = -1;
    std::string _path;
    uid_t _owner;
    ino_t _inode = 0;
    std::vector<Connection> _connections;
};

} // namespace Engine
