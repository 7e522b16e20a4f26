#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/Tasks/BaseTask.h"

namespace Korrin::UI {

// Start-up step: registers the scene's window manager (Scene scope, "") and gives it its entry
// and exit windows.
class InitializeWindowManager : public Tasks::BaseTask {
public:
    void Activate() override;

    // Set by the scene builder: the objects that hold the entry and exit window presenters.
    Engine::Ref<Engine::GameObject> EntryWindow;
    Engine::Ref<Engine::GameObject> ExitWindow;
};

} // namespace Korrin::UI
