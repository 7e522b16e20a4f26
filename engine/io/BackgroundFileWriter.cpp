/*
 * Saves files on a thread of its own in three steps: Write stages a job, Commit moves the staged
 * jobs to the queue under one new ticket, and Run takes the whole queue and writes it. Wait blocks
 * until nothing is queued or being written. One mutex guards this shared state and is let go
 * during the disk work, so callers can go on staging.
 */
#include "engine/io/BackgroundFileWriter.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/FileStorage.h"

namespace Engine {

// Commits first and joins last: Run returns only when stopping with an empty queue, so staged jobs
// get their turn before the members go.
BackgroundFileWriter::~BackgroundFileWriter()
{
    Commit();
    {
        std::unique_lock lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    if (_thread.joinable()) _thread.join();
}

void BackgroundFileWriter::Write(std::filesystem::path path, std::shared_ptr<const Bytes> bytes)
{
    std::unique_lock lock(_mutex);
    auto same = std::find_if(_staged.begin(), _staged.end(), [&](const Job& job) { return job.path == path; });
    if (same != _staged.end())
        same->bytes = std::move(bytes);
    else
        _staged.push_back({std::move(path), std::move(bytes), 0});
}

std::uint64_t BackgroundFileWriter::Commit()
{
    std::uint64_t ticket;
    {
        std::unique_lock lock(_mutex);
        if (_staged.empty()) return _lastTicket;
        ticket = ++_lastTicket;
        for (auto& job : _staged) {
            job.ticket = ticket;
            // A path still queued takes the newer bytes and ticket: queued under 3 and committed
            // again as 4, it is written once, under 4.
            auto same = std::find_if(_queued.begin(), _queued.end(), [&](const Job& queued) { return queued.path == job.path; });
            if (same != _queued.end())
                *same = std::move(job);
            else
                _queued.push_back(std::move(job));
        }
        _staged.clear();
        if (!_thread.joinable()) _thread = std::thread([this] { Run(); });
    }
    _wake.notify_one();
    return ticket;
}

bool BackgroundFileWriter::Wait()
{
    Commit();
    std::unique_lock lock(_mutex);
    // An empty queue isn't enough, as Run empties it before it writes.
    _idle.wait(lock, [this] { return _queued.empty() && !_writing; });
    bool written = !_failedSinceWait;
    _failedSinceWait = false;
    return written;
}

std::uint64_t BackgroundFileWriter::WrittenThrough() const
{
    std::unique_lock lock(_mutex);
    return _writtenThrough;
}

void BackgroundFileWriter::Run()
{
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _stopping || !_queued.empty(); });
        if (_queued.empty()) return; // stopping, and everything has landed
        std::vector<Job> jobs;
        jobs.swap(_queued);
        _writing = true;
        lock.unlock();

        bool written = true;
        std::uint64_t newest = 0;
        for (const auto& job : jobs) {
            newest = std::max(newest, job.ticket);
            // A job without bytes writes nothing, yet its ticket still counts for the batch.
            if (!job.bytes) continue;
            // Caught per job, so one file that fails doesn't keep the rest of the batch from being
            // written.
            try {
                FileStorage::WriteIfChanged(job.path, *job.bytes);
            } catch (const std::exception& error) {
                written = false;
                Log::Error("[BinaryStorage] Can't save " + job.path.filename().string() + ": " + error.what());
            }
        }

        lock.lock();
        _writing = false;
        if (written) {
            // Tickets queued meanwhile are newer than these, so nothing older is still pending.
            _writtenThrough = std::max(_writtenThrough, newest);
        } else {
            _failedSinceWait = true;
        }
        if (_queued.empty()) _idle.notify_all();
    }
}

} // namespace Engine
