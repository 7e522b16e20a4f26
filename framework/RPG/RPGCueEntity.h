#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/Core/GameDatabaseEntity.h"
#include "framework/Core/SocketTransformEntity.h"
#include "framework/RPG/IPoolableEntity.h"
#include "framework/RPG/RPGTagEntity.h"

namespace Korrin::RPG {

// The presentation of one cue tag: the template of its pooled cue object and where it attaches.
class RPGCueEntity final : public Core::GameDatabaseEntity, public IPoolableEntity {
public:
    static constexpr const char* ASSET_FOLDER = "RPGCues";
    static constexpr const char* ASSET_FILE_NAME_PREFIX = "RPGCue";
    std::string AssetFileNamePrefix() const override { return ASSET_FILE_NAME_PREFIX; }

    Engine::GameObject* PoolableObjectTemplate() const override { return Template.Get(); }

    std::shared_ptr<RPGTagEntity> CueTag;
    // A scene object; set by the scene that offers the cue (content files can't hold one).
    Engine::Ref<Engine::GameObject> Template;
    std::shared_ptr<Core::SocketTransformEntity> Socket;
    bool SnapToSocket = false;
};

} // namespace Korrin::RPG
