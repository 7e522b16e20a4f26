/*
 * Writes a parameter's icon, value, change and bar lengths into the widgets the scene builder set,
 * passing over the ones left empty. The bars take finished fractions and colours from the caller,
 * so no scaling happens here. Cloning first copies the widget refs and later maps them onto the
 * clone's own widgets.
 */
#include "game/UI/CarParameterView.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace DragRacing::UI {

namespace {

// Parameters are whole numbers, so "312"; anything else keeps its fraction.
std::string Number(float value)
{
    // Infinity and NaN must not reach the integer cast, which is undefined for them. 312.0 becomes
    // "312", while 12.5 goes to Format.
    if (std::isfinite(value) && value == std::trunc(value)) return std::to_string(static_cast<long long>(value));
    return Engine::Format("{0}", value);
}

void SetBar(Engine::Slider* bar, float value, Engine::Color color)
{
    if (!bar) return;
    // Set without notifying, so showing a value does not look like the player moving the slider.
    bar->SetValueWithoutNotify(value);
    if (auto* fill = bar->FillRect.Get())
        if (auto* image = fill->GetGameObject()->GetComponent<Engine::Image>()) image->Color = color;
}

} // namespace

void CarParameterView::SetIcon(std::shared_ptr<Engine::Sprite> icon)
{
    if (auto* image = _icon.Get()) {
        image->Sprite = icon;
        image->SetEnabled(static_cast<bool>(icon));
    }
}

void CarParameterView::SetValue(float value)
{
    if (auto* label = _value.Get()) label->Text = Number(value);
}

void CarParameterView::SetDelta(float delta)
{
    auto* label = _delta.Get();
    if (!label) return;
    // The sign comes from the prefix, so the number is written without its own: -12.5 gives "-"
    // and "12.5". Zero would take the minus too, but the label is hidden for it below.
    label->Text = Engine::Format("{0}{1}", delta > 0 ? INCREMENT : DECREMENT, Number(std::fabs(delta)));
    label->Color = delta > 0 ? _incrementColor : _decrementColor;
    label->GetGameObject()->SetActive(delta != 0);
}

void CarParameterView::SetFrontProgress(float value, Engine::Color color) { SetBar(_frontBar.Get(), value, color); }

void CarParameterView::SetBackProgress(float value, Engine::Color color) { SetBar(_backBar.Get(), value, color); }

Engine::Component* CarParameterView::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<CarParameterView>();
    CopyViewTo(*copy);
    copy->_icon = _icon;
    copy->_incrementColor = _incrementColor;
    copy->_decrementColor = _decrementColor;
    copy->_value = _value;
    copy->_delta = _delta;
    copy->_frontBar = _frontBar;
    copy->_backBar = _backBar;
    return copy;
}

void CarParameterView::RemapAfterClone(const Engine::CloneMap& map)
{
    // Only the refs need mapping; the two colours are plain values, complete once copied.
    View::RemapAfterClone(map);
    _icon = map.Map(_icon);
    _value = map.Map(_value);
    _delta = map.Map(_delta);
    _frontBar = map.Map(_frontBar);
    _backBar = map.Map(_backBar);
}

} // namespace DragRacing::UI
