#pragma once

#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "framework/Architecture/MVP/Presenter.h"
#include "framework/Tasks/BaseTask.h"
#include "framework/UI/WindowManager.h"

namespace DragRacing::UI {

// Tutorial step: done when its window becomes the focused one.
class WaitForOpenWindow final : public Korrin::Tasks::BaseTask {
public:
    void Activate() override;
    void Deactivate() override;

    // Set by the scene builder.
    Engine::Ref<Korrin::Architecture::MVP::Presenter> _windowPresenter;

private:
    Engine::Ref<Korrin::UI::WindowManager> _windowManager; // taken at activation
    Engine::ScopedSubscription _focus;
};

} // namespace DragRacing::UI
