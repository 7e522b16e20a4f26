#pragma once

#include <exception>
#include <functional>
#include <memory>

#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "framework/Core/AssetCacheTable.h"
#include "framework/Core/AssetReference.h"

namespace AssetUtils {

// Sprites loaded once per runtime key and shared by every screen that shows them; each
// acquisition that delivered a sprite is given back with one Release.
class SpriteAssetCache final {
public:
    using LoadedCallback = std::function<void(std::shared_ptr<Engine::Sprite>)>;
    using ErrorCallback = std::function<void(const std::exception&)>;

    // A routine the caller runs; it ends with onLoaded(sprite), or onError then onLoaded(none).
    static Engine::Routine Acquire(const AssetReference* reference, LoadedCallback onLoaded, ErrorCallback onError);
    static void Release(const AssetReference* reference);
    static void ReleaseAll();

    static AssetCacheTable<Engine::Sprite>& Table();
};

} // namespace AssetUtils
