#pragma once

#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "engine/ui/Button.h"
#include "framework/Tasks/BaseTask.h"

namespace DragRacing::UI {

// Tutorial step: done at the first click of its button; without a button it waits for ever.
class PressButton final : public Korrin::Tasks::BaseTask {
public:
    void Activate() override;
    void Deactivate() override;

    // Set by the scene builder.
    Engine::Ref<Engine::Button> _button;

private:
    Engine::ScopedSubscription _click;
};

} // namespace DragRacing::UI
