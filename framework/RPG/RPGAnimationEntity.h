#pragma once

#include <cstdint>
#include <string>

#include "engine/feedback/ClipTransition.h"
#include "framework/Core/GameDatabaseEntity.h"

namespace Korrin::RPG::Animations {

// A custom action's animation: its clip, whether it moves the character, and its layer.
class RPGAnimationEntity final : public Core::GameDatabaseEntity {
public:
    static constexpr const char* ASSET_FOLDER = "RPGAnimations";
    static constexpr const char* ASSET_FILE_NAME_PREFIX = "RPGAnim";
    std::string AssetFileNamePrefix() const override { return ASSET_FILE_NAME_PREFIX; }

    Engine::ClipTransition Clip;
    bool ApplyRootMotion = false;
    std::int32_t Layer = 0;
};

} // namespace Korrin::RPG::Animations
