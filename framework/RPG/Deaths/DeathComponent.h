#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "framework/Core/BasePawnComponent.h"
#include "framework/RPG/RPGTagsComponent.h"
#include "framework/Tasks/BaseTask.h"

namespace Korrin::RPG::Deaths {

// Watches the actor's "alive" tag: once it has had it, losing it runs the on-death task and then
// removes the actor.
class DeathComponent : public Core::BasePawnComponent {
public:
    bool IsDeath() const;
    void Initialize() override;
    void Deinitialize() override;
    void Reset() override;
    // Skips the on-death task when immediately is set. A death while the task runs is ignored.
    void Death(bool immediately);
    virtual bool CanDestroyActor() const { return _destroyActor; }
    virtual void TryDestroyActor();

    Engine::Ref<RPGTagsComponent> _tags;
    std::shared_ptr<RPGTagEntity> _isAliveTag;
    Engine::Ref<Korrin::Tasks::BaseTask> _onDeathTask; // optional
    bool _destroyActor = true;

private:
    void TagStateChanged(const RPGTagState& state);
    void TaskStateChanged(Korrin::Tasks::State state);

    bool _canDeath = false;
};

} // namespace Korrin::RPG::Deaths
