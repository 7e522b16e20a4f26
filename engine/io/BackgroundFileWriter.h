#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace Engine {

// One thread that writes files off the main thread, each through FileStorage's atomic replace
// (skipped when the file already holds the bytes). A write asked for while another runs waits;
// a newer write of the same file replaces a waiting one, so a burst of saves becomes one next
// write of the latest bytes. Failures are logged. The thread starts with the first write and is
// joined, after every write has landed, by the destructor.
class BackgroundFileWriter final {
public:
    using Bytes = std::vector<std::uint8_t>;

    BackgroundFileWriter() = default;
    ~BackgroundFileWriter();
    BackgroundFileWriter(const BackgroundFileWriter&) = delete;
    BackgroundFileWriter& operator=(const BackgroundFileWriter&) = delete;

    // Stages the bytes for the file; nothing is written before Commit.
    void Write(std::filesystem::path path, std::shared_ptr<const Bytes> bytes);
    // Hands everything staged to the thread as one batch, never split between two rounds of
    // writing, and answers its ticket (1, 2, 3... in call order).
    std::uint64_t Commit();
    // Commits, then blocks until nothing is queued or being written; true when every write
    // since the last Wait reached the disk.
    bool Wait();
    // The newest ticket of a round of writes that all reached the disk (a batch whose files
    // were all replaced by a newer batch's counts with it); 0 before any.
    std::uint64_t WrittenThrough() const;

private:
    struct Job {
        std::filesystem::path path;
        std::shared_ptr<const Bytes> bytes;
        std::uint64_t ticket = 0;
    };

    void Run();

    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::vector<Job> _staged;
    std::vector<Job> _queued;
    bool _writing = false;
    bool _stopping = false;
    bool _failedSinceWait = false;
    std::uint64_t _lastTicket = 0;
    std::uint64_t _writtenThrough = 0;
    std::thread _thread;
};

} // namespace Engine
