#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/Core/GameDatabaseEntity.h"
#include "framework/RPG/ModifierMagnitudeCalculations.h"
#include "framework/RPG/ModifierOperation.h"
#include "framework/RPG/RPGAttributeEntity.h"
#include "framework/RPG/RPGTagEntity.h"

namespace Korrin::RPG {

using RPGTagList = std::vector<std::shared_ptr<RPGTagEntity>>;

enum class RPGEffectDurationPolicy { Instant = 0, Infinite = 1, HasDuration = 2 };
enum class RPGEffectStackingType { None = 0, AggregateBySource = 1, AggregateByTarget = 2 };
enum class RPGEffectStackingDurationPolicy { RefreshOnSuccessfulApplication = 0, NeverRefresh = 1 };
enum class RPGEffectStackingExpirationPolicy { ClearEntireStack = 0, RemoveSingleStackAndRefreshDuration = 1, RefreshDuration = 2 };
enum class RPGEffectStackingPeriodPolicy { ResetOnSuccessfulApplication = 0, NeverReset = 1 };

// Tags an actor must hold (all) and must not hold (any) for a modifier to apply.
struct RPGModifierTags {
    RPGTagList RequireTags;
    RPGTagList IgnoreTags;
};

struct RPGAttributeModifier {
    std::shared_ptr<RPGAttributeEntity> Attribute;
    ModifierOperation Operation = ModifierOperation::Add;
    ModifierMagnitudeCalculations ModifierMagnitude;
    std::vector<RPGModifierTags> SourceTags;
    std::vector<RPGModifierTags> TargetTags;
    std::string Description; // for item screens
};

// Only CueTags is read; the rest is carried for content.
struct RPGCueData {
    std::int32_t MinLevel = 0;
    std::int32_t MaxLevel = 0;
    std::shared_ptr<RPGAttributeEntity> MagnitudeAttribute;
    RPGTagList CueTags;
};

struct RPGEffectTags {
    RPGTagList AssetTags;                  // describe the effect
    RPGTagList GrantedTags;                // given to the target while active
    RPGTagList OngoingTagRequirements;     // carried; never evaluated
    RPGTagList ApplicationTagRequirements; // all must be present on the target
    RPGTagList RemoveEffectWithTags;       // active effects with any of these asset tags go

    bool HasAssetTagWithID(std::int32_t id) const { return HasTagWithID(AssetTags, id); }
    static bool HasTagWithID(const RPGTagList& list, std::int32_t id)
    {
        for (const auto& tag : list)
            if (tag && tag->ID() == id) return true;
        return false;
    }
};

// A content record that changes an actor: attribute modifiers, granted tags, removals, cues.
class RPGEffectEntity final : public Core::GameDatabaseEntity {
public:
    static constexpr const char* ASSET_FOLDER = "RPGEffects";
    static constexpr const char* ASSET_FILE_NAME_PREFIX = "RPGEffect";
    std::string AssetFileNamePrefix() const override { return ASSET_FILE_NAME_PREFIX; }

    RPGEffectDurationPolicy DurationPolicy = RPGEffectDurationPolicy::Instant;
    ModifierMagnitudeCalculations DurationMagnitude; // seconds
    ModifierMagnitudeCalculations Period;            // seconds; 0 makes lasting modifiers persistent
    bool ExecutePeriodicEffectOnApplication = false;

    RPGEffectStackingType StackingType = RPGEffectStackingType::None;
    std::int32_t StackingLimit = 1;
    RPGEffectStackingDurationPolicy StackDurationPolicy = RPGEffectStackingDurationPolicy::RefreshOnSuccessfulApplication;
    RPGEffectStackingExpirationPolicy StackExpirationPolicy = RPGEffectStackingExpirationPolicy::ClearEntireStack;
    RPGEffectStackingPeriodPolicy StackPeriodResetPolicy = RPGEffectStackingPeriodPolicy::ResetOnSuccessfulApplication;

    bool ImmediateRecalculateAttributes = false;
    std::vector<RPGAttributeModifier> Modifiers;
    bool RequireModifierSuccessToTriggerCues = false; // carried; never read
    bool SuppressStackingCues = false;
    std::vector<RPGCueData> Cues;
    RPGEffectTags Tags;
};

} // namespace Korrin::RPG
