#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Starts the game with its output in the log; the process id, or -1.
pid_t Start(const std::vector<std::string>& args, const fs::path& log)
{
    std::vector<std::string> all = {ZORVANE_EXE};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& arg : all) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = -1;
    if (posix_spawn(&pid, ZORVANE_EXE, &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

int Wait(pid_t pid)
{
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

int RunToEnd(const std::vector<std::string>& args, const fs::path& log)
{
    pid_t pid = Start(args, log);
    return pid < 0 ? -1 : Wait(pid);
}

std::string Text(const fs::path& file)
{
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Whether some process holds the folder's lock file.
bool LockTaken(const fs::path& data)
{
    int fd = ::open((data / "zorvane.lock").c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return false;
    const bool taken = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return taken;
}

// Every file under the folder with its bytes.
std::map<std::string, std::string> Contents(const fs::path& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        files[fs::relative(entry.path(), folder).string()] = entry.is_regular_file() ? Text(entry.path()) : "<dir>";
    return files;
}

class TwoCopiesEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = fs::temp_directory_path() / ("zorvane_two_copies_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override { fs::remove_all(root); }
    fs::path root;
};

} // namespace

// A copy playing on a folder keeps it: a second copy on the same folder says so in one line and
// exits 1; once the first has quit, the folder is free again.
TEST_F(TwoCopiesEndToEnd, ASecondCopyOnTheSameFolderIsRefusedWhileTheFirstRuns)
{
    const fs::path data = root / "data";
    pid_t first = Start({"--headless", "--data-dir", data.string()}, root / "first.log");
    ASSERT_GT(first, 0);
    // The first copy's start-up (slow under the sanitizers) ends with the lock taken.
    bool running = true;
    for (int i = 0; i < 6000 && !LockTaken(data); ++i) {
        int status = 0;
        if (::waitpid(first, &status, WNOHANG) == first) {
            running = false;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_TRUE(running) << Text(root / "first.log");
    ASSERT_TRUE(LockTaken(data)) << Text(root / "first.log");

    EXPECT_EQ(RunToEnd({"--headless", "--frames", "1", "--data-dir", data.string()}, root / "second.log"), 1);
    EXPECT_EQ(Text(root / "second.log"), "zorvane: already running on that folder (" + data.string() + ")\n");

    ::kill(first, SIGTERM);
    EXPECT_EQ(Wait(first), 0) << Text(root / "first.log");
    EXPECT_FALSE(LockTaken(data));
    EXPECT_EQ(RunToEnd({"--headless", "--frames", "1", "--data-dir", data.string()}, root / "third.log"), 0)
        << Text(root / "third.log");
}

// The refused copy writes nothing: the folder, saves included, is byte for byte as it was.
TEST_F(TwoCopiesEndToEnd, TheRefusedCopyLeavesTheFolderAsItWas)
{
    const fs::path data = root / "data";
    fs::create_directories(data / "Save");
    std::ofstream(data / "Save" / "Shared.data") << "progress of the running copy";
    std::ofstream(data / "zorvane.lock");
    // This test process stands in for the running copy.
    int holder = ::open((data / "zorvane.lock").c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
    const auto before = Contents(data);

    EXPECT_EQ(RunToEnd({"--headless", "--frames", "30", "--data-dir", data.string()}, root / "second.log"), 1);
    EXPECT_EQ(Contents(data), before);
    ::close(holder);
}
