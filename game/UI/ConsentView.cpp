/*
 * Routes the clicks of three buttons to the presenter's methods. The subscriptions live in
 * _clicks, so the handlers stay attached just as long as the view keeps them there.
 */
#include "game/UI/ConsentView.h"

#include "engine/core/Ref.h"
#include "game/UI/ConsentPresenter.h"

namespace DragRacing::UI {

namespace {

template <class F>
Engine::ScopedSubscription Clicked(Engine::Button* button, ConsentPresenter* presenter, F action)
{
    if (!button) return {};
    Engine::Ref<ConsentPresenter> target(presenter);
    // The handler looks the presenter up at each click and drops the click when there is none.
    return button->OnClick.SubscribeScoped([target, action] {
        if (auto* p = target.Get()) (p->*action)();
    });
}

} // namespace

void ConsentView::SetPresenter(ConsentPresenter* presenter)
{
    // Without this a second call would leave the earlier handlers attached beside the new ones.
    _clicks.clear();
    _clicks.push_back(Clicked(_acceptButton.Get(), presenter, &ConsentPresenter::Accept));
    _clicks.push_back(Clicked(_refuseButton.Get(), presenter, &ConsentPresenter::Refuse));
    _clicks.push_back(Clicked(_policyButton.Get(), presenter, &ConsentPresenter::OpenPrivacyPolicy));
}

void ConsentView::SetPrivacyOptions(bool privacyOptions)
{
    if (auto* title = _title.Get()) title->Text = privacyOptions ? "Privacy options" : "Your privacy";
}

void ConsentView::Deinitialize()
{
    _clicks.clear();
    View::Deinitialize();
}

} // namespace DragRacing::UI
