/*
 * Formats log messages and hands them to one process-wide sink, a replaceable function that prints
 * to stderr by default. The level helpers and both exception forms funnel into Write, which copies
 * the sink under a mutex and calls the copy after unlocking. LogCapture builds on SetSink: it
 * installs a sink that appends to its own list and puts the earlier one back when destroyed, so
 * nested captures must end in reverse order of creation.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace Engine {

namespace {

void StderrSink(LogLevel level, std::string_view message)
{
    // A string_view need not end in a null character, so each length is passed as the precision.
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(Log::LevelName(level).size()),
                 Log::LevelName(level).data(), static_cast<int>(message.size()), message.data());
}

// The audio thread may log; a sink swap and a write never interleave.
std::mutex& SinkMutex()
{
    static std::mutex mutex;
    return mutex;
}

Log::Sink& CurrentSink()
{
    static Log::Sink sink = StderrSink;
    return sink;
}

std::string Describe(std::exception_ptr error)
{
    // Rethrowing is how the text is reached, and rethrowing a null pointer is undefined, so null
    // is answered first.
    if (!error) return "unknown exception";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "non-standard exception";
    }
}

} // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Exception(std::exception_ptr error, std::string_view context)
{
    std::string text(context);
    if (!text.empty()) text += ": ";
    text += Describe(error);
    Write(LogLevel::Exception, text);
}

void Log::Exception(const std::exception& error, std::string_view context)
{
    std::string text(context);
    if (!text.empty()) text += ": ";
    text += error.what();
    Write(LogLevel::Exception, text);
}

void Log::Write(LogLevel level, std::string_view message)
{
    // Calling a copy leaves the mutex free while the sink runs, so a sink that itself logs or
    // calls SetSink doesn't deadlock.
    Sink sink;
    {
        std::lock_guard lock(SinkMutex());
        sink = CurrentSink();
    }
    // Calling an empty std::function would throw; with an empty sink installed, messages are
    // dropped.
    if (sink) sink(level, message);
}

Log::Sink Log::SetSink(Sink sink)
{
    std::lock_guard lock(SinkMutex());
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

std::string_view Log::LevelName(LogLevel level)
{
    switch (level) {
    case LogLevel::Info: return "Info";
    case LogLevel::Warning: return "Warning";
    case LogLevel::Error: return "Error";
    case LogLevel::Exception: return "Exception";
    }
    return "?";
}

LogCapture::LogCapture()
{
    _previous = Log::SetSink([this](LogLevel level, std::string_view message) {
        _entries.push_back({level, std::string(message)});
    });
}

LogCapture::~LogCapture() { Log::SetSink(std::move(_previous)); }

bool LogCapture::Contains(std::string_view fragment) const
{
    for (const auto& e : _entries)
        if (e.message.find(fragment) != std::string::npos) return true;
    return false;
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const
{
    for (const auto& e : _entries)
        if (e.level == level && e.message.find(fragment) != std::string::npos) return true;
    return false;
}

size_t LogCapture::Count(LogLevel level) const
{
    size_t n = 0;
    for (const auto& e : _entries)
        if (e.level == level) ++n;
    return n;
}

} // namespace Engine
