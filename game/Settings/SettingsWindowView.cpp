/*
 * Wires the window's toggles and buttons to the presenter's methods. Initialize subscribes a
 * forwarding lambda for each assigned control and keeps the subscriptions until Deinitialize drops
 * them. In the other direction, Set puts a setting's value into a toggle. The presenter is looked
 * up when an event fires, so the controls can be wired before SetPresenter is called.
 */
#include "game/Settings/SettingsWindowView.h"

#include "game/Settings/SettingsWindowPresenter.h"

namespace DragRacing::Settings {

void SettingsWindowView::SetPresenter(SettingsWindowPresenter* presenter) { _presenter = presenter; }

void SettingsWindowView::Set(const Engine::Ref<Korrin::UI::TogglePresenter>& toggle, bool on)
{
    if (auto* presenter = toggle.Get()) presenter->SetState(on);
}

// The handler is a presenter method that takes the toggle's new state. A toggle the scene left
// unassigned is skipped.
template <class Handler>
void SettingsWindowView::Toggled(const Engine::Ref<Korrin::UI::TogglePresenter>& toggle, Handler handler)
{
    auto* presenter = toggle.Get();
    if (!presenter) return;
    // Needs a service locator by now, since the result is dereferenced.
    presenter->InvokeInitialization(*ServiceLocator());
    // The lambda captures this, so the subscription must not outlive the view.
    _subscriptions.push_back(presenter->OnToggled.SubscribeScoped([this, handler](bool on) {
        if (auto* window = _presenter.Get()) (window->*handler)(on);
    }));
}

template <class Handler>
void SettingsWindowView::Clicked(const Engine::Ref<Engine::Button>& button, Handler handler)
{
    auto* target = button.Get();
    if (!target) return;
    _subscriptions.push_back(target->OnClick.SubscribeScoped([this, handler] {
        if (auto* window = _presenter.Get()) (window->*handler)();
    }));
}

void SettingsWindowView::Initialize()
{
    View::Initialize();
    Toggled(_soundToggle, &SettingsWindowPresenter::SetSound);
    Toggled(_musicToggle, &SettingsWindowPresenter::SetMusic);
    Toggled(_vibrationsToggle, &SettingsWindowPresenter::SetVibrations);
    Toggled(_unitsToggle, &SettingsWindowPresenter::SetMPH);
    Toggled(_dayCycleToggle, &SettingsWindowPresenter::SetDayCycle);
    Clicked(_controlsButton, &SettingsWindowPresenter::OpenControlls);
    Clicked(_redeemCodeButton, &SettingsWindowPresenter::OpenRedeemCode);
    Clicked(_privacyButton, &SettingsWindowPresenter::OpenPrivacyPolice);
    Clicked(_discordButton, &SettingsWindowPresenter::OpenDiscord);
    Clicked(_fennimarButton, &SettingsWindowPresenter::OpenFennimar);
}

void SettingsWindowView::Deinitialize()
{
    // Cleared before the base teardown, so no event reaches a view that is partly taken down.
    _subscriptions.clear();
    View::Deinitialize();
}

} // namespace DragRacing::Settings
