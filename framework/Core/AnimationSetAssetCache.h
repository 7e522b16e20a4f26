#pragma once

#include <exception>
#include <functional>
#include <memory>

#include "engine/core/Routine.h"
#include "framework/Core/AnimationOverrideSet.h"
#include "framework/Core/AnimationSetReference.h"
#include "framework/Core/AssetCacheTable.h"

namespace AssetUtils {

// Animation override sets loaded once per runtime key, like the sprite cache, checking the
// key, the asset system's initialisation and the key's location before it loads.
class AnimationSetAssetCache final {
public:
    using LoadedCallback = std::function<void(std::shared_ptr<AnimationOverrideSet>)>;
    using ErrorCallback = std::function<void(const std::exception&)>;

    using TakenCallback = std::function<void()>;

    // onTaken runs once the cache holds a reference for the caller, so a caller that stops the
    // acquisition early knows whether it has one to release.
    static Engine::Routine Acquire(const AnimationSetReference* reference, LoadedCallback onLoaded, ErrorCallback onError,
                                   TakenCallback onTaken = {});
    static void Release(const AnimationSetReference* reference);
    static void ReleaseAll();

    static AssetCacheTable<AnimationOverrideSet>& Table();
};

} // namespace AssetUtils
