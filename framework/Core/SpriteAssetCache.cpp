/*
 * Shares loaded sprites between holders through one table kept by the runtime and indexed by
 * runtime key. Acquire takes a hold on an entry, waits frame by frame for the load, then leaves
 * the hold with the caller or, on failure, gives it back and reports the error. AcquireHeld wraps
 * this for holders whose routine may be stopped midway, using a local guard that returns an
 * unsettled hold.
 */
#include "framework/Core/SpriteAssetCache.h"

#include <stdexcept>

#include "engine/assets/Assets.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace AssetUtils {

namespace {

const char* StatusName(const std::shared_ptr<Engine::AssetHandle<Engine::Sprite>>& handle)
{
    switch (handle ? handle->Status() : Engine::AssetStatus::None) {
    case Engine::AssetStatus::Loading: return "Loading";
    case Engine::AssetStatus::Succeeded: return "Succeeded";
    case Engine::AssetStatus::Failed: return "Failed";
    default: return "None";
    }
}

// An acquisition whose routine is stopped before it settles is given back.
struct PendingAcquisition {
    AssetReference reference;
    bool settled = false;
    ~PendingAcquisition()
    {
        // The table lives in the runtime, so once no runtime is current there is nothing to give
        // back to.
        if (!settled && Engine::Runtime::TryCurrent()) SpriteAssetCache::Release(&reference);
    }
};

} // namespace

AssetCacheTable<Engine::Sprite>& SpriteAssetCache::Table()
{
    return Engine::Runtime::Current().Global<AssetCacheTable<Engine::Sprite>>();
}

Engine::Routine SpriteAssetCache::Acquire(const AssetReference* reference, LoadedCallback onLoaded, ErrorCallback onError)
{
    // No reference: like every other failure, the error and then none, so no waiter hangs.
    if (!reference || !reference->RuntimeKey) {
        if (onError) onError(std::invalid_argument("reference"));
        if (onLoaded) onLoaded(nullptr);
        co_return;
    }
    // Copied before the first wait, so the caller's reference need not outlive this point.
    const std::string key = *reference->RuntimeKey;
    auto handle = Table().Acquire(key, [&key] { return Engine::Assets::Current().LoadSpriteAsync(key); });
    while (handle->Valid() && !handle->Done()) co_await Engine::NextFrame{};
    // A finished handle without a sprite counts as a failure, just like one that is no longer
    // valid.
    if (auto sprite = handle->Valid() ? handle->Result() : nullptr) {
        if (onLoaded) onLoaded(sprite);
        co_return;
    }
    // Read while this acquisition still holds the entry, before the release below can affect the
    // handle.
    const std::string status = StatusName(handle);
    AssetCacheTable<Engine::Sprite>::ReleaseHandle(Table().Release(key));
    if (onError) onError(std::runtime_error(Engine::Format("Failed to load sprite (key: {0}), status: {1}", key, status)));
    if (onLoaded) onLoaded(nullptr);
}

Engine::Routine SpriteAssetCache::AcquireHeld(std::string key, std::string owner, HeldCallback onAcquired)
{
    // Declared before the inner routine so that it is destroyed after it; Acquire is given a
    // pointer to this reference.
    PendingAcquisition pending{AssetReference(key)};
    std::shared_ptr<Engine::Sprite> result;
    LoadedCallback onLoaded = [&result](std::shared_ptr<Engine::Sprite> sprite) { result = std::move(sprite); };
    ErrorCallback onError = [&owner](const std::exception& error) { Engine::Log::Exception(error, owner); };
    Engine::Routine acquire = Acquire(&pending.reference, std::move(onLoaded), std::move(onError));
    co_await std::move(acquire);
    pending.settled = true; // a failed load gave its reference back itself
    if (result && onAcquired) onAcquired(std::move(result), pending.reference);
}

void SpriteAssetCache::Release(const AssetReference* reference)
{
    if (!reference || !reference->RuntimeKey) return;
    AssetCacheTable<Engine::Sprite>::ReleaseHandle(Table().Release(*reference->RuntimeKey));
}

void SpriteAssetCache::ReleaseAll()
{
    for (auto& handle : Table().TakeAll()) AssetCacheTable<Engine::Sprite>::ReleaseHandle(handle);
}

} // namespace AssetUtils
