#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "framework/RPG/RPGTagsComponent.h"
#include "framework/Tasks/BaseTask.h"

namespace Korrin::RPG::Tasks {

// Adds the immobilising tag (counted), which stops the movement components that list it. The
// tag comes off again when the task is deactivated or deinitialised, so an actor is never left
// immobile by a task tree that moved on.
class ImmobilizeTask : public Korrin::Tasks::BaseTask {
public:
    void Activate() override;
    void Deactivate() override;
    void Deinitialize() override;

    Engine::Ref<RPGTagsComponent> _tags;
    std::shared_ptr<RPGTagEntity> _immobilizedTag;

private:
    void Release();
    bool _holding = false;
};

} // namespace Korrin::RPG::Tasks
