/*
 * Loads animation override sets as a routine spread over frames, in front of a reference-counted
 * table kept per runtime. Acquire checks the key, waits for the asset system, then joins the key's
 * existing entry or starts a load and adds it with a count of one. Results go out through the
 * callbacks. A successful Acquire leaves the caller one reference, to be paired with one Release;
 * a load that fails gives its reference back itself.
 */
#include "framework/Core/AnimationSetAssetCache.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "engine/core/Format.h"
#include "engine/core/Runtime.h"
#include "framework/Core/AnimationSetAssets.h"

namespace AssetUtils {

namespace {

using Table_ = AssetCacheTable<AnimationOverrideSet>;

bool Blank(const std::string& text)
{
    // Empty text counts as blank too, since all_of is true on an empty range. The unsigned char
    // parameter matters because isspace is undefined for negative values.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

const char* StatusName(Engine::AssetStatus status)
{
    switch (status) {
    case Engine::AssetStatus::Loading: return "Loading";
    case Engine::AssetStatus::Succeeded: return "Succeeded";
    case Engine::AssetStatus::Failed: return "Failed";
    default: return "None";
    }
}

} // namespace

AssetCacheTable<AnimationOverrideSet>& AnimationSetAssetCache::Table()
{
    return Engine::Runtime::Current().Global<AssetCacheTable<AnimationOverrideSet>>();
}

Engine::Routine AnimationSetAssetCache::Acquire(const AnimationSetReference* reference, LoadedCallback onLoaded, ErrorCallback onError,
                                                TakenCallback onTaken)
{
    // The error goes first, then onLoaded with null, so a caller that passes only onLoaded still
    // hears of a failure.
    const auto fail = [&onLoaded, &onError](const std::exception& error) {
        if (onError) onError(error);
        if (onLoaded) onLoaded(nullptr);
    };
    if (!reference) {
        fail(std::invalid_argument("reference"));
        co_return;
    }
    if (!reference->RuntimeKey || Blank(*reference->RuntimeKey)) {
        fail(std::logic_error("The animation set reference has no runtime key (asset id: " + reference->AssetGUID + ")"));
        co_return;
    }
    // Copied because the routine suspends below; the caller's reference isn't read after this line
    // and needn't outlive the wait.
    const std::string key = *reference->RuntimeKey;
    auto& assets = AnimationSetAssets::Current();

    Engine::AssetHandle<bool> initialization;
    bool initializationThrew = false;
    std::string initializationError;
    try {
        initialization = assets.InitializeAsync();
    } catch (const std::exception& error) {
        initializationThrew = true;
        initializationError = error.what();
    }
    if (initializationThrew) {
        fail(std::logic_error("The asset system failed to initialise before loading the animation set: " + initializationError));
        co_return;
    }
    while (initialization.Valid() && !initialization.Done()) co_await Engine::NextFrame{};
    if (!initialization.Valid() || initialization.Status() != Engine::AssetStatus::Succeeded) {
        fail(std::logic_error("The asset system's initialisation failed"));
        co_return;
    }
    if (!assets.HasLocation(key)) {
        fail(std::logic_error("No location found for the animation set key " + key + "; the content may need rebuilding"));
        co_return;
    }

    // An entry still loading is shared too, so two acquisitions of one key make one load and a
    // count of 2. Nothing suspends between this lookup and Add, which would otherwise overwrite an
    // entry made meanwhile and reset its count to 1.
    Table_::Handle handle = Table().AddReference(key);
    std::string startError;
    if (!handle) {
        try {
            auto started = std::make_shared<Engine::AssetHandle<AnimationOverrideSet>>(assets.LoadAsync(key));
            if (started->Valid()) {
                handle = started;
                Table().Add(key, handle);
            } else {
                startError = "the returned handle is not valid";
            }
        } catch (const std::exception& error) {
            startError = error.what();
        }
    }
    if (!handle) {
        fail(std::logic_error("The animation set load failed to start for key " + key + ": " + startError));
        co_return;
    }
    // The reference is held from here, before the set has loaded. A routine stopped during the
    // wait below never reaches the Release further down.
    if (onTaken) onTaken();
    while (handle->Valid() && !handle->Done()) co_await Engine::NextFrame{};
    if (auto set = handle->Valid() ? handle->Result() : nullptr) {
        if (onLoaded) onLoaded(set);
        co_return;
    }
    const char* status = StatusName(handle->Status());
    // Drops only this call's reference. With two waiters on a failed load the count goes 2, 1, 0,
    // and the second one releases the handle; the next Acquire then starts a new load.
    Table_::ReleaseHandle(Table().Release(key));
    fail(std::runtime_error(Engine::Format("Failed to load controller (key: {0}), status: {1}", key, status)));
}

void AnimationSetAssetCache::Release(const AnimationSetReference* reference)
{
    if (!reference || !reference->RuntimeKey || Blank(*reference->RuntimeKey)) return;
    Table_::ReleaseHandle(Table().Release(*reference->RuntimeKey));
}

void AnimationSetAssetCache::ReleaseAll()
{
    // Entries go whatever their count. A late Release for such a key finds no entry and does
    // nothing, unless the key was acquired again.
    for (auto& handle : Table().TakeAll()) Table_::ReleaseHandle(handle);
}

} // namespace AssetUtils
