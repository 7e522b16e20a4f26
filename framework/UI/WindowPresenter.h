#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/Architecture/MVP/PresenterOf.h"
#include "framework/Core/FocusManager.h"
#include "framework/UI/IWindowPresenter.h"
#include "framework/UI/WindowManager.h"

namespace Korrin::UI {

// A presenter opened and closed as a unit over the other screens. It takes the focus when it
// shows and, losing it while it is the focused window, closes itself (the back action).
template <class T>
class WindowPresenter : public Architecture::MVP::PresenterOf<T>, public virtual IWindowPresenter {
    using Base = Architecture::MVP::PresenterOf<T>;

public:
    void ShowView(Architecture::MVP::ViewCallback callback = {}) override
    {
        Base::ShowView(std::move(callback));
        Core::FocusManager::Register(this);
    }
    void HideView(Architecture::MVP::ViewCallback callback = {}) override
    {
        Engine::Ref<WindowPresenter> self(this);
        Base::HideView([self, callback] {
            if (auto* window = self.Get()) Core::FocusManager::Unregister(window);
            if (callback) callback();
        });
    }
    void SetFocus(bool focus) override
    {
        Base::SetFocus(focus);
        if (focus || _ignoreCloseAction) return;
        WindowManager* manager = WindowManager::Existing();
        if (manager && manager->IsFocused(this)) manager->CloseFocusedWindow({}, true);
    }

    UI::InteractableGroup* InteractableGroup() const override { return _interactableGroup.Get(); }
    bool HiddenCloseLayer() const override { return _hiddenCloseLayer; }
    bool HasView() const override { return this->View() != nullptr; }
    void SetParent(Engine::Transform& parent) override
    {
        this->GetGameObject()->SetParent(&parent.Owner());
    }

    // Set by the scene builder.
    bool _ignoreCloseAction = false;
    Engine::Ref<UI::InteractableGroup> _interactableGroup;
    bool _hiddenCloseLayer = false;
};

} // namespace Korrin::UI
