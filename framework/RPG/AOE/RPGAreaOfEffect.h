#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/Architecture/IPoolableObjectOf.h"
#include "framework/Architecture/VantorObjectPool.h"
#include "framework/Core/Pawn.h"
#include "framework/RPG/AOE/AreaOfEffectLifetimeComponent.h"
#include "framework/RPG/RPGEffectsContainerComponent.h"

namespace Korrin::RPG::AOE {

// A pooled area that applies its effects to actors entering it and takes them off actors
// leaving it, while its lifetime runs. Enter, Stay and Exit are bound to the area volume's events.
class RPGAreaOfEffect : public Core::Pawn, public Architecture::IPoolableObjectOf<RPGAreaOfEffect> {
public:
    void ReturnToObjectPool() override;
    virtual void Place();
    virtual void Enter(Core::Actor* actor);
    virtual void Stay(Core::Actor* /*actor*/) {}
    virtual void Exit(Core::Actor* actor);
    virtual void Remove();
    virtual void PrepareEffects() {}

    bool IsRemoved() const { return _removed; }
    std::weak_ptr<Architecture::VantorObjectPool<RPGAreaOfEffect>> ObjectPool() const override { return _objectPool; }
    void SetObjectPool(std::weak_ptr<Architecture::VantorObjectPool<RPGAreaOfEffect>> pool) override { _objectPool = std::move(pool); }

    // Set by the scene builder.
    Engine::Ref<RPGEffectsContainerComponent> _effectsContainer;
    Engine::Ref<AreaOfEffectLifetimeComponent> _lifetime;
    float DelayOfReturnToPool = 0;
    Engine::Ref<Core::Actor> Instigator;

protected:
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;

private:
    std::weak_ptr<Architecture::VantorObjectPool<RPGAreaOfEffect>> _objectPool;
    bool _removed = false;
    Engine::RoutineHandle _returning;
};

} // namespace Korrin::RPG::AOE
