#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace Engine {

// Why the platform says stored cloud values changed.
enum class CloudDataChangeReason { ServerChange = 0, InitialSyncChange = 1, QuotaViolationChange = 2, AccountChange = 3 };

// The phone platform's cloud key-value store: a local cache the game reads and writes at once,
// and a cloud side it meets only when synchronising. Reports and notifications always arrive
// on the main loop, never inside the call that caused them.
class ICloudKeyValueStore {
public:
    virtual ~ICloudKeyValueStore() = default;

    virtual bool IsAvailable() const = 0;
    // The active cloud user's id; empty without one.
    virtual std::string ActiveUserId() const = 0;
    // The active user has a usable account (signed in, not restricted).
    virtual bool ActiveUserAccountAvailable() const = 0;

    // Sends what changed locally and fetches what changed in the cloud; `reported` is called
    // with the outcome after SynchronizeCompleted is raised.
    virtual void Synchronize(std::function<void(bool)> reported) = 0;

    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual std::optional<std::string> GetString(const std::string& key) const = 0;
    virtual void SetBytes(const std::string& key, const std::vector<std::uint8_t>& value) = 0;
    virtual std::optional<std::vector<std::uint8_t>> GetBytes(const std::string& key) const = 0;
    // The value the cloud held at the last synchronisation.
    virtual std::optional<std::vector<std::uint8_t>> GetCloudBytes(const std::string& key) const = 0;
    virtual void Remove(const std::string& key) = 0;

    Event<> UserChanged;
    Event<CloudDataChangeReason, std::vector<std::string>> SavedDataChanged; // reason, changed keys
    Event<bool> SynchronizeCompleted;
};

} // namespace Engine
