#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/Tasks/BaseTask.h"

namespace Korrin::UI {

// Start-up step: opens the first closed window of the configured window's type.
class OpenWindow : public Tasks::BaseTask {
public:
    void Activate() override;

    // Set by the scene builder.
    Engine::Ref<Engine::Component> _window;
    bool _additive = false;
};

} // namespace Korrin::UI
