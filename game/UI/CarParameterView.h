#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "framework/Architecture/MVP/View.h"
#include "game/UI/ICarParameterView.h"

namespace DragRacing::UI {

// A parameter bar: icon, value, the previewed change and two bars, the back one showing it.
class CarParameterView : public Korrin::Architecture::MVP::View, public ICarParameterView {
public:
    static constexpr const char* INCREMENT = "+";
    static constexpr const char* DECREMENT = "-";

    void SetIcon(std::shared_ptr<Engine::Sprite> icon) override;
    void SetValue(float value) override;
    void SetDelta(float delta) override;
    void SetFrontProgress(float value, Engine::Color color) override;
    void SetBackProgress(float value, Engine::Color color) override;

    // Set by the scene builder; each may be empty.
    Engine::Ref<Engine::Image> _icon;
    Engine::Color _incrementColor{0, 1, 0, 1};
    Engine::Color _decrementColor{1, 0, 0, 1};
    Engine::Ref<Engine::TextLabel> _value;
    Engine::Ref<Engine::TextLabel> _delta;
    Engine::Ref<Engine::Slider> _frontBar;
    Engine::Ref<Engine::Slider> _backBar;

protected:
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;
    void RemapAfterClone(const Engine::CloneMap& map) override;
};

} // namespace DragRacing::UI
