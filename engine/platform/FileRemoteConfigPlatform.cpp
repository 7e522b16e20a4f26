/*
 * Serves one configuration read from a local JSON file. The constructor loads the cache, so
 * GetConfig may have an answer before a fetch. A fetch reads and parses the source inside the
 * call, but leaves the outcome to work posted to the main loop, which on success swaps the current
 * configuration, writes the cache, raises FetchCompleted and completes the operation. Posted work
 * checks _alive before it touches members, since the object may be gone by then.
 */
#include "engine/platform/FileRemoteConfigPlatform.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/Digest.h"
#include "engine/io/FileStorage.h"

namespace Engine {

namespace {

// Asks for the size first, so an oversized file is refused without being loaded. A file of exactly
// cap bytes passes.
std::string ReadCapped(const std::filesystem::path& path, std::size_t cap)
{
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) throw std::runtime_error("can't read " + path.string() + ": " + ec.message());
    if (size > cap)
        throw std::runtime_error(path.string() + " is " + std::to_string(size) + " bytes, over the limit of " +
                                 std::to_string(cap));
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // A file that could not be opened shows here: failbit is set without eofbit.
    if (!in && !in.eof()) throw std::runtime_error("can't read " + path.string());
    auto result = text.str();
    // The file can grow between the size check and the read, so the bytes actually read are
    // measured too.
    if (result.size() > cap) throw std::runtime_error(path.string() + " grew over the limit while read");
    return result;
}

} // namespace

FileRemoteConfigPlatform::FileRemoteConfigPlatform(std::filesystem::path source, std::filesystem::path cache)
    : _source(std::move(source)), _cache(std::move(cache))
{
    LoadCache();
}

std::shared_ptr<const RuntimeConfig> FileRemoteConfigPlatform::GetConfig(const std::string& configType) const
{
    // Null for another type, and also while neither the cache nor a fetch has supplied a
    // configuration. A fetch replaces the pointer rather than editing the object, so a caller's
    // copy stays unchanged.
    return configType == ConfigType ? _current : nullptr;
}

std::shared_ptr<RuntimeConfig> FileRemoteConfigPlatform::Parse(const std::string& text)
{
    auto json = nlohmann::json::parse(text); // throws on a syntax error
    if (!json.is_object()) throw std::runtime_error("the remote configuration is not a JSON object");
    auto config = std::make_shared<RuntimeConfig>();
    // Text loses its quotes and other values become JSON text: {"a":"x","b":5,"c":[1]} gives a =
    // x, b = 5, c = [1].
    for (const auto& [key, value] : json.items())
        config->values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    // The hash covers the raw text, so a change in whitespace alone gives a new hash.
    config->configAssignmentHash = Digest::ToHex(Digest::Sha1(std::string_view(text)));
    return config;
}

Async<void> FileRemoteConfigPlatform::FetchConfigsAsync(const std::string& configType, const nlohmann::json&,
                                                        const nlohmann::json&)
{
    ++_fetchCount;
    AsyncSource<void> source;
    auto operation = source.GetAsync();
    _status = ConfigRequestStatus::Pending;
    std::string failure;
    bool absent = false;
    std::shared_ptr<RuntimeConfig> config;
    std::string text;
    std::error_code missing;
    if (configType != ConfigType) {
        failure = "unknown config type '" + configType + "'";
    } else if (FailNextFetch) {
        // The flag fails one fetch only. A fetch with an unknown type is rejected earlier and
        // leaves it set.
        FailNextFetch = false;
        // symlink_status does not follow links, so a dangling link counts as present and ends as
        // an ordinary read failure, not as RemoteConfigUnavailable.
        failure = "the fetch failed (injected)";
    } else if (std::filesystem::symlink_status(_source, missing).type() == std::filesystem::file_type::not_found) {
        absent = true;
        failure = "There is no remote configuration file " + _source.string();
    } else {
        try {
            text = ReadCapped(_source, MaxSnapshotBytes);
            config = Parse(text);
        } catch (const std::exception& error) {
            failure = error.what();
        }
    }
    if (!config) {
        // The caller gets its exception even when the platform is gone; only the status update
        // depends on _alive.
        Detail::PostToMainLoop([this, alive = std::weak_ptr<bool>(_alive), source, failure, absent]() mutable {
            if (alive.lock()) _status = ConfigRequestStatus::Failed;
            if (absent)
                source.SetException(std::make_exception_ptr(RemoteConfigUnavailable(failure)));
            else
                source.SetException(std::make_exception_ptr(std::runtime_error("Remote config fetch failed: " + failure)));
        });
        return operation;
    }
    config->origin = ConfigOrigin::Remote;
    config->environmentId = _environmentId;
    Detail::PostToMainLoop([this, alive = std::weak_ptr<bool>(_alive), source, config, text]() mutable {
        // Without this exception a waiter would never see the operation end.
        if (!alive.lock()) {
            source.SetException(std::make_exception_ptr(BrokenPromise()));
            return;
        }
        // State comes before the event, so a FetchCompleted handler that calls GetConfig already
        // sees the new configuration.
        _current = config;
        _status = ConfigRequestStatus::Success;
        WriteCache(text);
        FetchCompleted.Raise(ConfigResponse{ConfigRequestStatus::Success});
        source.SetResult();
    });
    return operation;
}

void FileRemoteConfigPlatform::LoadCache()
{
    std::error_code ec;
    if (!std::filesystem::exists(_cache, ec)) return;
    try {
        // Escaping makes the stored text longer than the source, hence the wider limit: {"a":1}
        // grows from 7 to 9 characters.
        nlohmann::json cache = nlohmann::json::parse(ReadCapped(_cache, 2 * MaxSnapshotBytes));
        auto config = Parse(cache.at("snapshot").get<std::string>());
        config->origin = ConfigOrigin::Cached;
        config->environmentId = cache.value("environmentId", std::string());
        // Set last, so a failure above leaves no half-loaded configuration.
        _current = config;
    } catch (const std::exception& error) {
        Log::Warning(std::string("[RemoteConfig] The cached configuration is unreadable and is ignored: ") + error.what());
    }
}

void FileRemoteConfigPlatform::WriteCache(const std::string& text) const
{
    nlohmann::json cache;
    cache["environmentId"] = _environmentId;
    // Stored as a string, not a nested object, so that LoadCache parses the same text and arrives
    // at the same hash.
    cache["snapshot"] = text;
    const auto bytes = cache.dump();
    try {
        FileStorage::WriteAtomic(_cache, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    } catch (const std::exception& error) {
        Log::Warning(std::string("[RemoteConfig] Could not cache the configuration: ") + error.what());
    }
}

Async<void> LocalServicesRuntime::InitializeAsync()
{
    AsyncSource<void> source;
    auto operation = source.GetAsync();
    // Copied now, so the posted work needs neither this object nor a later value of the flag.
    const bool fail = FailInitialization;
    Detail::PostToMainLoop([source, fail]() mutable {
        if (fail)
            source.SetException(std::make_exception_ptr(std::runtime_error("The services runtime failed to initialise.")));
        else
            source.SetResult();
    });
    return operation;
}

} // namespace Engine
