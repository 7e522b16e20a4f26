#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/Architecture/IPoolableObjectOf.h"
#include "framework/Architecture/VantorObjectPool.h"
#include "framework/RPG/ICueOwner.h"
#include "framework/RPG/RPGCueEvent.h"
#include "framework/RPG/RPGCueParameters.h"
#include "framework/RPG/RPGTagEntity.h"

namespace Korrin::RPG {

class RPGCuesComponent;

// A pooled cue object: listens to its cues component for the events of its tag and owner and
// turns them into its own events (particles, sounds and animations hang on those).
class RPGCueNotify : public Engine::Component, public Architecture::IPoolableObjectOf<RPGCueNotify> {
public:
    Engine::Event<> OnActive;
    Engine::Event<> WhileActive;
    Engine::Event<> Removed;
    Engine::Event<> Executed;

    void Initialize(RPGCuesComponent* component, std::shared_ptr<RPGTagEntity> cueTag, std::shared_ptr<ICueOwner> owner);
    void Deinitialize();

    void ReturnToObjectPool() override;
    virtual void Active(bool fromStart);
    virtual void Remove();
    virtual void Execute();

    std::weak_ptr<Architecture::VantorObjectPool<RPGCueNotify>> ObjectPool() const override { return _objectPool; }
    void SetObjectPool(std::weak_ptr<Architecture::VantorObjectPool<RPGCueNotify>> pool) override { _objectPool = std::move(pool); }
    const std::shared_ptr<RPGCueParameters>& Parameters() const { return _parameters; }
    bool IsInitialized() const { return static_cast<bool>(_subscribedModule); }

    // Set on the template.
    float DelayOfReturnToPool = 0; // game seconds after Removed
    bool RemoveOnAbilityEnd = false; // carried for abilities; never read

protected:
    void OnDestroy() override { Deinitialize(); }
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;
    // Subclasses copy the base set-up into their clone.
    void CopySetUpTo(RPGCueNotify& clone) const;

private:
    void HandleCueEvent(std::shared_ptr<RPGTagEntity> tag, RPGCueEvent event, std::shared_ptr<RPGCueParameters> parameters);
    Engine::Routine IE_ReturnToPool(float delay);

    std::weak_ptr<Architecture::VantorObjectPool<RPGCueNotify>> _objectPool;
    Engine::Ref<RPGCuesComponent> _subscribedModule;
    std::weak_ptr<ICueOwner> _owner;
    std::shared_ptr<RPGCueParameters> _parameters;
    std::shared_ptr<RPGTagEntity> _cueTag;
};

} // namespace Korrin::RPG
