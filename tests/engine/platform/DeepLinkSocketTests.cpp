/*
 * Tests the local socket through which one running copy of the program passes a link to another.
 * The listener does its work inside Poll, so the helpers put the blocking sender on a second
 * thread and poll on the test's own until an answer arrives. Delivered links are collected by the
 * callback given to Poll and compared in order. The tests cover who may send, what counts as a
 * well-formed link, and when an existing file at the path may be replaced.
 */
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/DeepLinkSocket.h"

namespace {

using Engine::DeepLinkSocket;

class DeepLinkSocketTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the chosen name over the X's, so this must be a writable array. The short
        // path also has to fit the small sun_path field.
        char folder[] = "/tmp/zorvane-links-XXXXXX";
        ASSERT_TRUE(::mkdtemp(folder));
        dir = folder;
        path = (dir / "links.sock").string();
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // The owner is a parameter so that a test can play a listener belonging to another user.
    std::unique_ptr<DeepLinkSocket> Listen(uid_t owner = ::geteuid())
    {
        std::string error;
        auto socket = DeepLinkSocket::Listen(path, error, owner);
        EXPECT_TRUE(socket) << error;
        return socket;
    }

    // Polls on this thread while the hand-off waits for its answer on another.
    bool HandOffWhilePolling(DeepLinkSocket& socket, const std::string& link)
    {
        // The lambda copies the link because it runs on another thread. The 1 ms wait paces the
        // polling loop.
        auto handOff = std::async(std::launch::async, [this, link] { return DeepLinkSocket::HandOff(path, link); });
        while (handOff.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) socket.Poll(Collect());
        return handOff.get();
    }

    // A raw sender: writes the bytes, then reads the answer while the listener polls.
    std::string SendRaw(DeepLinkSocket& socket, const std::string& bytes, bool close = true)
    {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strcpy(address.sun_path, path.c_str());
        // The kernel queues the connection in the listen backlog, so connect succeeds before the
        // listener polls.
        EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        auto writer = std::async(std::launch::async, [fd, bytes, close] {
            std::size_t sent = 0;
            while (sent < bytes.size()) {
                // The listener may hang up on an oversized sender. MSG_NOSIGNAL turns that into an
                // error return, where SIGPIPE would end the test process. The loop then stops, and
                // the answer is still read.
                const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
                if (n <= 0) break;
                sent += static_cast<std::size_t>(n);
            }
            // Closing just the sending half marks the end of the input while leaving the socket
            // able to receive the answer.
            if (close) ::shutdown(fd, SHUT_WR);
            char reply[16] = {};
            // Without a limit on the wait, a missing answer would keep the polling loop below
            // running forever.
            timeval limit{3, 0};
            ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
            const ssize_t n = ::recv(fd, reply, sizeof reply - 1, 0);
            return std::string(reply, n > 0 ? static_cast<std::size_t>(n) : 0);
        });
        while (writer.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) socket.Poll(Collect());
        // The descriptor is closed after the thread has finished, since the thread uses it until
        // then.
        const std::string answer = writer.get();
        ::close(fd);
        return answer;
    }

    std::function<void(const std::string&)> Collect()
    {
        // Runs inside Poll on the test's thread, so the vector needs no lock.
        return [this](const std::string& link) { delivered.push_back(link); };
    }

    std::filesystem::path dir;
    std::string path;
    std::vector<std::string> delivered;
};

TEST_F(DeepLinkSocketTest, AHandedOffLinkIsDeliveredOnceAndTheSocketIsTheUsersAlone)
{
    auto socket = Listen();
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_TRUE(S_ISSOCK(info.st_mode));
    // Read and write for the owner, nothing for group or others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    EXPECT_TRUE(HandOffWhilePolling(*socket, "zorvane://drivercard?userid=7"));
    EXPECT_TRUE(HandOffWhilePolling(*socket, "zorvane://drivercard?userid=8"));
    EXPECT_EQ(delivered, (std::vector<std::string>{"zorvane://drivercard?userid=7", "zorvane://drivercard?userid=8"}));

    socket.reset();
    EXPECT_FALSE(std::filesystem::exists(path)); // removed with the listener
    EXPECT_FALSE(DeepLinkSocket::HandOff(path, "zorvane://drivercard?userid=9")); // nobody listens
}

TEST_F(DeepLinkSocketTest, OnlyTheOwnersProcessesMayHandOverLinks)
{
    EXPECT_TRUE(DeepLinkSocket::IsPeerAllowed(1000, 1000));
    EXPECT_FALSE(DeepLinkSocket::IsPeerAllowed(1001, 1000));
    EXPECT_FALSE(DeepLinkSocket::IsPeerAllowed(0, 1000)); // not even root

    // A listener for another user refuses this process as that user's would refuse ours.
    auto socket = Listen(::geteuid() + 1);
    // The capture must exist before the hand-off, or the warning would be missed.
    Engine::LogCapture log;
    EXPECT_FALSE(HandOffWhilePolling(*socket, "zorvane://drivercard?userid=7"));
    EXPECT_TRUE(delivered.empty());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "another user"));
}

TEST_F(DeepLinkSocketTest, MalformedAndOversizedInputIsRefusedWithoutDelivering)
{
    auto socket = Listen();
    Engine::LogCapture log;
    struct Case {
        std::string bytes;
        const char* answer;
    };
    // In order: an empty link, two with control characters, one a single character too long, one
    // with no end, and a silent visitor. The literal after \x01 is split because the 'b' would
    // otherwise be read as part of the hex escape.
    const std::vector<Case> cases = {
        {"\n", "ERR\n"},
        {"zorvane://a\x01" "b\n", "ERR\n"},
        {"zorvane://a\tb\n", "ERR\n"},
        {std::string(DeepLinkSocket::MaxLinkLength + 1, 'x') + "\n", "ERR\n"},
        {std::string(DeepLinkSocket::MaxLinkLength * 4, 'x'), "ERR\n"}, // no end in sight: cut off at the bound
        {"", ""},                                                       // connected and left: nothing to say
    };
    // A failure prints the size, as the longer inputs would flood the output.
    for (const auto& c : cases) EXPECT_EQ(SendRaw(*socket, c.bytes), c.answer) << c.bytes.size();
    EXPECT_TRUE(delivered.empty());

    // The longest link allowed still passes, and so does one ended by closing instead of a newline.
    const std::string longest = "zorvane://" + std::string(DeepLinkSocket::MaxLinkLength - 10, 'y');
    EXPECT_EQ(SendRaw(*socket, longest + "\n"), "OK\n");
    EXPECT_EQ(SendRaw(*socket, "zorvane://drivercard?userid=3"), "OK\n");
    EXPECT_EQ(delivered, (std::vector<std::string>{longest, "zorvane://drivercard?userid=3"}));
}

TEST_F(DeepLinkSocketTest, ALiveListenerIsKeptAndAStaleSocketFileReplaced)
{
    {
        auto first = Listen();
        std::string error;
        EXPECT_FALSE(DeepLinkSocket::Listen(path, error));
        EXPECT_NE(error.find("already takes links"), std::string::npos) << error;
        EXPECT_TRUE(HandOffWhilePolling(*first, "zorvane://x")); // the first still listens
    }
    // A socket file left by a copy that crashed: nobody answers it, so a new copy takes its place.
    const int stale = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, path.c_str());
    // The first listener removed its file at the end of the block, so this bind finds the path
    // free. Closing a bound Unix socket leaves its file behind, which gives the stale file wanted
    // here.
    ASSERT_EQ(::bind(stale, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(stale);
    auto second = Listen();
    ASSERT_TRUE(second);
    EXPECT_TRUE(HandOffWhilePolling(*second, "zorvane://y"));

    // Something that is not a socket is never removed.
    second.reset();
    { std::ofstream(path) << "keep"; }
    std::string error;
    // The listener was released first, which removed its socket and let a regular file be written
    // at the same path.
    EXPECT_FALSE(DeepLinkSocket::Listen(path, error));
    EXPECT_TRUE(std::filesystem::is_regular_file(path));
    EXPECT_FALSE(DeepLinkSocket::Listen("", error));
}

TEST(DeepLinkSocket, TheDefaultPathIsUnderTheUsersRuntimeFolder)
{
    const char* saved = std::getenv("XDG_RUNTIME_DIR");
    // The value is copied because setenv may invalidate the pointer getenv returned. Afterwards
    // the pointer just tells whether the variable was set at all.
    const std::string keep = saved ? saved : "";
    ::setenv("XDG_RUNTIME_DIR", "/run/user/1234", 1);
    EXPECT_EQ(DeepLinkSocket::DefaultPath(), "/run/user/1234/zorvane-links.sock");
    ::unsetenv("XDG_RUNTIME_DIR");
    // With no runtime folder the path is empty, which Listen refuses, as the test above shows.
    EXPECT_EQ(DeepLinkSocket::DefaultPath(), "");
    if (saved) ::setenv("XDG_RUNTIME_DIR", keep.c_str(), 1);
}

} // namespace
