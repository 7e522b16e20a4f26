#pragma once

#include "engine/core/Ref.h"
#include "framework/Tasks/BaseTask.h"
#include "game/UI/InfoMessagePresenter.h"

namespace DragRacing::UI {

// Start-up: registers the scene's toast in the Application scope (held weakly), the one set
// here or else the first found in the loaded scenes; none is registered as none.
class RegisterIngoMessage final : public Korrin::Tasks::BaseTask {
public:
    void Activate() override;

    // Set by the scene builder; may be empty.
    Engine::Ref<InfoMessagePresenter> _infoMessagePresenter;
};

} // namespace DragRacing::UI
