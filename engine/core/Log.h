#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Info, Warning, Error, Exception };

// The process log. Messages go to one sink (stderr by default); tests swap in a capture.
class Log final {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    // Logs the exception's text, prefixed with the context (an object path, a component tag).
    static void Exception(std::exception_ptr error, std::string_view context = {});
    static void Exception(const std::exception& error, std::string_view context = {});

    static void Write(LogLevel level, std::string_view message);
    // Replaces the sink; returns the previous one so a scope can put it back.
    static Sink SetSink(Sink sink);
    static std::string_view LevelName(LogLevel level);
};

// Collects every message written while it lives, for tests.
class LogCapture final {
public:
    struct Entry {
        LogLevel level;
        std::string message;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Entry>& Entries() const { return _entries; }
    bool Contains(std::string_view fragment) const;
    bool Contains(LogLevel level, std::string_view fragment) const;
    size_t Count(LogLevel level) const;
    void Clear() { _entries.clear(); }

private:
    std::vector<Entry> _entries;
    Log::Sink _previous;
};

} // namespace Engine
