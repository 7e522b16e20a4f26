#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/Core/Actor.h"
#include "framework/RPG/ICueOwner.h"
#include "framework/RPG/RPGEffectEntity.h"

namespace Korrin::RPG {

// One applied effect instance: what, at which level, from whom to whom, its stack counts, its
// timers and its cue objects. Instances are equal by RuntimeID alone.
class RPGEffectSpecs final : public ICueOwner {
public:
    // Without a runtime id the next value of the process-wide counter is taken.
    RPGEffectSpecs(std::shared_ptr<RPGEffectEntity> effectEntity, std::int32_t level, Core::Actor* instigator, Core::Actor* target,
                   Core::Actor* source = nullptr, std::optional<std::int32_t> runtimeID = std::nullopt);

    std::int32_t RuntimeID() const { return _runtimeID; }
    bool operator==(const RPGEffectSpecs& other) const { return _runtimeID == other._runtimeID; }
    std::size_t GetHashCode() const { return static_cast<std::size_t>(static_cast<std::uint32_t>(_runtimeID)); }

    Core::Actor* Instigator() const { return _instigator.Get(); }
    Core::Actor* Target() const { return _target.Get(); }
    // The source actor, or the instigator when none was given.
    Core::Actor* Source() const { return _source ? _source.Get() : _instigator.Get(); }
    Core::Actor* SourceActor() const { return _source.Get(); }

    bool IsStackable() const;
    bool TryIncreaseTargetStackCount();
    bool TryIncreaseSourceStackCount(const Core::Actor* actor);
    std::int32_t DecreaseTargetStackCount();
    std::int32_t DecreaseSourceStackCount(const Core::Actor* actor);
    std::int32_t SourceStackCount(const Core::Actor* actor) const;
    // The stacks the instance holds now: the target count, the sum over sources, or 1 unstacked.
    std::int32_t StackCount() const;

    void SetValue(const RPGTagEntity* tag, float value);
    float GetCallerValue(const RPGTagEntity* tag) const;

    std::vector<Engine::Ref<RPGCueNotify>>& GetCues() override { return ActiveCues; }

    std::shared_ptr<RPGEffectEntity> EffectEntity;
    std::int32_t Level = 1;
    double StartTime = 0; // game clock of the last application or countdown start
    std::int32_t TargetStackCount = 0;
    Engine::RoutineHandle ExpireRoutine;
    Engine::RoutineHandle PeriodRoutine;
    std::vector<Engine::Ref<RPGCueNotify>> ActiveCues;

private:
    std::int32_t _runtimeID;
    Engine::Ref<Core::Actor> _instigator;
    Engine::Ref<Core::Actor> _target;
    Engine::Ref<Core::Actor> _source;
    std::map<const Core::Actor*, std::int32_t> _sourcesStackCount; // keys are never dereferenced
    std::unique_ptr<std::unordered_map<std::int32_t, float>> _setByCallerValue; // by tag ID
};

} // namespace Korrin::RPG
