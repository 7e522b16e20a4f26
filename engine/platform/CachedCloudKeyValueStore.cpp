/*
 * Serves reads and writes from a local cache and merges it with the cloud side on demand. Setters
 * and Remove record which keys changed; Exchange reads the cloud, lays those changes over it,
 * writes it back and brings the cache into line; Report then announces the outcome. The written
 * and removed sets share no key, because each write or removal takes the key out of the other set.
 */
#include "engine/platform/CachedCloudKeyValueStore.h"

#include "engine/core/Runtime.h"

namespace Engine {

void CachedCloudKeyValueStore::SetString(const std::string& key, const std::string& value)
{
    if (!AcceptsWrites()) return;
    _local[key] = Value{true, std::vector<std::uint8_t>(value.begin(), value.end())};
    _written.insert(key);
    _removed.erase(key);
}

std::optional<std::string> CachedCloudKeyValueStore::GetString(const std::string& key) const
{
    auto found = _local.find(key);
    // Text and bytes share one key space: a key last set as bytes reads as absent here.
    if (found == _local.end() || !found->second.IsText) return std::nullopt;
    return std::string(found->second.Data.begin(), found->second.Data.end());
}

void CachedCloudKeyValueStore::SetBytes(const std::string& key, const std::vector<std::uint8_t>& value)
{
    if (!AcceptsWrites()) return;
    _local[key] = Value{false, value};
    _written.insert(key);
    _removed.erase(key);
}

std::optional<std::vector<std::uint8_t>> CachedCloudKeyValueStore::GetBytes(const std::string& key) const
{
    auto found = _local.find(key);
    if (found == _local.end() || found->second.IsText) return std::nullopt;
    return found->second.Data;
}

std::optional<std::vector<std::uint8_t>> CachedCloudKeyValueStore::GetCloudBytes(const std::string& key) const
{
    auto found = _cloud.find(key);
    if (found == _cloud.end() || found->second.IsText) return std::nullopt;
    return found->second.Data;
}

void CachedCloudKeyValueStore::Remove(const std::string& key)
{
    if (!AcceptsWrites()) return;
    _local.erase(key);
    _written.erase(key);
    _removed.insert(key);
}

bool CachedCloudKeyValueStore::Exchange(std::vector<std::string>& changed)
{
    Values remote;
    if (!ReadRemote(remote)) return false;
    for (const auto& key : _removed) remote.erase(key);
    for (const auto& key : _written) remote[key] = _local[key];
    // Failing here leaves the cache and both sets untouched, so the next exchange sends the same
    // changes again.
    if (!(_written.empty() && _removed.empty()) && !WriteRemote(remote)) return false;
    for (const auto& [key, value] : remote) {
        // Unsent local writes win over the cloud and aren't reported. With a written here as 5 and
        // the cloud holding a=1 and a new b=2, a goes up as 5 and b comes down as changed.
        if (_written.count(key)) continue;
        auto local = _local.find(key);
        if (local == _local.end() || !(local->second == value)) {
            _local[key] = value;
            changed.push_back(key);
        }
    }
    for (auto it = _local.begin(); it != _local.end();) {
        if (!remote.count(it->first) && !_written.count(it->first)) {
            changed.push_back(it->first);
            it = _local.erase(it);
        } else {
            ++it;
        }
    }
    _written.clear();
    _removed.clear();
    _cloud = std::move(remote);
    return true;
}

void CachedCloudKeyValueStore::Report(bool success, std::vector<std::string> changed, std::function<void(bool)> reported)
{
    std::weak_ptr<bool> alive = _alive;
    Runtime::Current().Post([this, alive, success, changed = std::move(changed), reported = std::move(reported)] {
        // The flag expires with the store, so a posted report doesn't touch a destroyed one; it is
        // checked again below because a change handler may destroy the store.
        if (alive.expired()) return;
        if (!changed.empty()) SavedDataChanged.Raise(CloudDataChangeReason::ServerChange, changed);
        if (alive.expired()) return;
        SynchronizeCompleted.Raise(success);
        if (reported) reported(success);
    });
}

} // namespace Engine
