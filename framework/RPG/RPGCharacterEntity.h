#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/Core/AssetReference.h"
#include "framework/Core/GameDatabaseEntity.h"
#include "framework/RPG/RPGAbilityData.h"
#include "framework/RPG/RPGClassEntity.h"
#include "framework/RPG/IPoolableEntity.h"
#include "framework/RPG/RPGEffectData.h"
#include "framework/RPG/RPGRaceEntity.h"

namespace Korrin::RPG::Characters {

// Extra data of a character; empty in the framework, games derive from it.
class CharacterMetaData {
public:
    virtual ~CharacterMetaData() = default;
};

// A character: its pooled object, tags, race and class, and the abilities and effects it starts with.
class RPGCharacterEntity final : public Core::GameDatabaseEntity, public IPoolableEntity {
public:
    static constexpr const char* ASSET_FOLDER = "RPGCharacters";
    static constexpr const char* ASSET_FILE_NAME_PREFIX = "RPGCharacter";
    std::string AssetFileNamePrefix() const override { return ASSET_FILE_NAME_PREFIX; }

    Engine::GameObject* PoolableObjectTemplate() const override { return Template.Get(); }

    AssetUtils::AssetReference Portrait;
    // A scene object; set by the scene that offers it (content files can't hold one).
    Engine::Ref<Engine::GameObject> Template;
    RPGTagList Tags;
    std::shared_ptr<Races::RPGRaceEntity> Race;
    std::shared_ptr<Classes::RPGClassEntity> Class;
    std::vector<Abilities::RPGAbilityData> Abilities;
    std::vector<RPGEffectData> Effects;
    std::shared_ptr<CharacterMetaData> MetaData = std::make_shared<CharacterMetaData>();
};

} // namespace Korrin::RPG::Characters
