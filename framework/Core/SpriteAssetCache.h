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
    // Acquire for a widget that keeps what it loads: a sprite that came is handed over with the
    // reference its holder releases later; a failure is logged with owner as context and hands
    // nothing; a routine stopped before the load settles gives the reference back itself.
    using HeldCallback = std::function<void(std::shared_ptr<Engine::Sprite>, const AssetReference&)>;
    static Engine::Routine AcquireHeld(std::string key, std::string owner, HeldCallback onAcquired);
    static void Release(const AssetReference* reference);
    static void ReleaseAll();

    static AssetCacheTable<Engine::Sprite>& Table();
};

} // namespace AssetUtils
