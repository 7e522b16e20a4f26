#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/assets/AssetHandle.h"

namespace AssetUtils {

// The table behind an asset cache: one shared load handle per runtime key and the number of
// acquisitions not yet released. Every operation takes the lock and returns what the caller
// must release after it, so no handle release and no callback ever runs under the lock.
template <class T>
class AssetCacheTable {
public:
    using Handle = std::shared_ptr<Engine::AssetHandle<T>>;

    struct Entry {
        Handle handle;
        std::int32_t RefCount = 0;
    };

    // The key's entry, made with a load from start() when there is none, with one more reference.
    template <class Start>
    Handle Acquire(const std::string& key, Start start)
    {
        std::lock_guard lock(_lock);
        auto it = _cache.find(key);
        if (it == _cache.end()) it = _cache.emplace(key, Entry{std::make_shared<Engine::AssetHandle<T>>(start()), 0}).first;
        ++it->second.RefCount;
        return it->second.handle;
    }
    // One more reference on an existing entry, or none.
    Handle AddReference(const std::string& key)
    {
        std::lock_guard lock(_lock);
        auto it = _cache.find(key);
        if (it == _cache.end()) return nullptr;
        ++it->second.RefCount;
        return it->second.handle;
    }
    void Add(const std::string& key, Handle handle)
    {
        std::lock_guard lock(_lock);
        _cache[key] = Entry{std::move(handle), 1};
    }
    // Drops one reference; the handle to release when the entry went, else none.
    Handle Release(const std::string& key)
    {
        std::lock_guard lock(_lock);
        auto it = _cache.find(key);
        if (it == _cache.end()) return nullptr;
        if (--it->second.RefCount > 0) return nullptr;
        Handle handle = std::move(it->second.handle);
        _cache.erase(it);
        return handle;
    }
    std::vector<Handle> TakeAll()
    {
        std::lock_guard lock(_lock);
        std::vector<Handle> handles;
        for (auto& [key, entry] : _cache) handles.push_back(std::move(entry.handle));
        _cache.clear();
        return handles;
    }
    // For tests and diagnostics: the key's count, or -1 without an entry.
    std::int32_t RefCount(const std::string& key) const
    {
        std::lock_guard lock(_lock);
        auto it = _cache.find(key);
        return it == _cache.end() ? -1 : it->second.RefCount;
    }

    // For tests and diagnostics: every entry's count summed.
    std::int32_t TotalRefCount() const
    {
        std::lock_guard lock(_lock);
        std::int32_t total = 0;
        for (const auto& [key, entry] : _cache) total += entry.RefCount;
        return total;
    }

    static void ReleaseHandle(const Handle& handle)
    {
        if (handle && handle->Valid()) handle->Release();
    }

private:
    mutable std::mutex _lock;
    std::map<std::string, Entry> _cache;
};

} // namespace AssetUtils
