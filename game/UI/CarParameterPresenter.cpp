/*
 * Turns one car parameter into an icon, two numbers and two bar lengths, and pushes them to the
 * view; with no view to be had, it does nothing.
 */
#include "game/UI/CarParameterPresenter.h"

#include "engine/core/GameObject.h"

namespace DragRacing::UI {

void CarParameterPresenter::SetData(const Cars::CarParameter& parameter)
{
    if (!View()) GetView();
    ICarParameterView* view = View();
    if (!view) return;
    const auto type = static_cast<std::size_t>(parameter.Type);
    // A type beyond the icon list gives a null icon instead of reading past the end.
    view->SetIcon(type < _icons.size() ? _icons[type] : nullptr);
    view->SetValue(parameter.Value);
    view->SetDelta(parameter.Delta);
    const float max = parameter.MaxValue;
    // With value 300, maximum 600 and delta 60, the back bar reaches 0.6 behind a front of 0.5;
    // with delta -60 the back stays at 0.5 and the front drops to 0.4.
    if (parameter.Delta >= 0) {
        view->SetBackProgress((parameter.Value + parameter.Delta) / max, _incremented);
        view->SetFrontProgress(parameter.Value / max, _normal);
    } else {
        view->SetBackProgress(parameter.Value / max, _decremented);
        view->SetFrontProgress((parameter.Value + parameter.Delta) / max, _normal);
    }
}

Engine::Component* CarParameterPresenter::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<CarParameterPresenter>();
    CopyPresenterTo(*copy);
    copy->_normal = _normal;
    copy->_incremented = _incremented;
    copy->_decremented = _decremented;
    copy->_icons = _icons;
    return copy;
}

} // namespace DragRacing::UI
