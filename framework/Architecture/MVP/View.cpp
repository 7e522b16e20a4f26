/*
 * Carries a show or hide request through its states: Showing then Showed, or Hidding then Hidden,
 * the second step following at once or when the animation reports its end. Nested views are passed
 * the same initialisation, teardown and show or hide calls. The focus methods exchange a
 * remembered selection with the event system.
 */
#include "framework/Architecture/MVP/View.h"

#include <utility>

#include "engine/ui/EventSystem.h"

namespace Korrin::Architecture::MVP {

void View::InvokeInitialization(ScopedServiceLocator& serviceLocator)
{
    if (_initialized) return;
    _serviceLocator = &serviceLocator;
    for (auto& nested : _nestedViews)
        if (View* v = nested.Get()) v->InvokeInitialization(serviceLocator);
    Initialize();
    _initialized = true;
}

void View::InvokeDeinitialization()
{
    if (!_initialized) return;
    for (auto& nested : _nestedViews)
        if (View* v = nested.Get()) v->InvokeDeinitialization();
    Deinitialize();
    _initialized = false;
}

void View::SetActive(bool value, ViewCallback callback)
{
    _callback = std::move(callback);
    // Identifies this request to its completion: if a show takes 1 and a hide takes 2 before the
    // show's animation ends, the show's completion compares 2 with 1 and returns.
    const std::uint64_t request = ++_request;
    BaseViewAnimation* animation = _viewAnimation.Get();
    if (!animation) {
        if (value) {
            Show();
            Showed();
        } else {
            Hide();
            Hidden();
        }
        FinishRequest();
    } else {
        if (value)
            Show();
        else
            Hide();
        // The end of a superseded animation, or one that reports after the view is gone, is dropped.
        Engine::Ref<View> self(this);
        animation->SetActive(value, [self, value, request] {
            View* view = self.Get();
            if (!view || view->_request != request) return;
            if (value)
                view->Showed();
            else
                view->Hidden();
            view->FinishRequest();
        });
    }
    // Nested views get no callback, so the caller's callback does not wait for their animations.
    for (auto& nested : _nestedViews)
        if (View* v = nested.Get()) v->SetActive(value);
}

void View::FinishRequest()
{
    // Emptied before the call, so a callback that starts another SetActive can store a new
    // callback without losing it.
    auto callback = std::exchange(_callback, {});
    if (callback) callback();
}

void View::SetFocus(bool focus)
{
    if (focus)
        GetFocus();
    else
        LostFocus();
}

void View::Show()
{
    // Each show starts again from the first selection, replacing whatever LostFocus remembered.
    _objectToSelect = _firstSelected;
    GetGameObject()->SetActive(true);
    SetState(ShowState::Showing);
}

void View::Showed() { SetState(ShowState::Showed); }

void View::Hide() { SetState(ShowState::Hidding); }

void View::Hidden()
{
    // Listeners hear of Hidden before the object is deactivated.
    SetState(ShowState::Hidden);
    GetGameObject()->SetActive(false);
}

void View::GetFocus()
{
    if (auto* events = Engine::EventSystem::Current()) events->SetSelectedGameObject(_objectToSelect.Get());
}

void View::LostFocus()
{
    // Remembered so that the next GetFocus restores it, unless a Show comes in between.
    if (auto* events = Engine::EventSystem::Current()) _objectToSelect = events->CurrentSelected();
}

void View::CopyViewTo(View& copy) const
{
    copy._viewAnimation = _viewAnimation;
    copy._firstSelected = _firstSelected;
    copy._nestedViews = _nestedViews;
}

void View::RemapAfterClone(const Engine::CloneMap& map)
{
    _viewAnimation = map.Map(_viewAnimation);
    _firstSelected = map.Map(_firstSelected);
    for (auto& nested : _nestedViews) nested = map.Map(nested);
}

void View::SetState(ShowState state)
{
    if (_state == state) return;
    _state = state;
    _onStateChanged.Raise(state);
}

} // namespace Korrin::Architecture::MVP
