#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "engine/ui/Button.h"
#include "framework/Architecture/MVP/View.h"
#include "framework/UI/IToggleView.h"
#include "framework/UI/TogglePresenter.h"

namespace Korrin::UI {

// Shows one of two objects; its button flips the presenter's state.
class ToggleView : public Architecture::MVP::View, public IToggleView {
public:
    void SetPresenter(TogglePresenter* presenter) override { _presenter = presenter; }
    void SetState(bool isOn, bool animated) override;
    void UI_Click();

    // Set by the scene builder.
    Engine::Ref<Engine::GameObject> _on;
    Engine::Ref<Engine::GameObject> _off;
    Engine::Ref<Engine::Button> _button; // the toggle's button, bound to UI_Click

protected:
    void Initialize() override;
    void Deinitialize() override;

private:
    Engine::Ref<TogglePresenter> _presenter;
    Engine::ScopedSubscription _click;
};

} // namespace Korrin::UI
