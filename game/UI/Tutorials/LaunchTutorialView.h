#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/TextLabel.h"
#include "framework/Architecture/MVP/View.h"
#include "game/Torvik/DialArrowDecorator.h"
#include "game/UI/Tutorials/ILaunchTutorialView.h"

namespace DragRacing::UI::Tutorials {

class LaunchTutorialView final : public Korrin::Architecture::MVP::View, public ILaunchTutorialView {
public:
    void SetMessage(const std::string& text) override
    {
        if (auto* label = _message.Get()) label->Text = text;
    }
    void SetHandShowState(bool show) override
    {
        if (auto* hand = _hand.Get()) hand->SetActive(show);
    }
    void SetDialArrow(bool show, float rpm) override;

    // Set by the scene builder; each may be empty.
    Engine::Ref<Engine::TextLabel> _message;
    Engine::Ref<Engine::GameObject> _hand;
    Engine::Ref<DialArrowDecorator> _dialArrow;

protected:
    // The race's arrow comes with the control skin, which may be built after the first request.
    void OnUpdate() override;

private:
    bool _arrowPending = false;
    bool _arrowShow = false;
    float _arrowRpm = 0;
};

} // namespace DragRacing::UI::Tutorials
