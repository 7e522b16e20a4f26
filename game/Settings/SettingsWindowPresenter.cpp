/*
 * Connects the settings window's view to the code that changes the settings. Initialization
 * fetches the application-wide settings, builds the handlers around them, gives the view its
 * presenter and fills in the toggles. Taps then come back from the view and pass on to the
 * handlers, or to the callbacks that open the controls and redeem-code windows. A tap that arrives
 * before the handlers exist does nothing.
 */
#include "game/Settings/SettingsWindowPresenter.h"

#include "framework/Architecture/ScopedServiceLocator.h"

namespace DragRacing::Settings {

void SettingsWindowPresenter::Initialize()
{
    WindowPresenter::Initialize();
    // Without a locator _appSettings stays null; the handlers are still built, and their Quiet()
    // then holds.
    if (auto* locator = ServiceLocator())
        _appSettings = locator->Get<ZorvaneSettings>(Korrin::Architecture::ServiceLocatorScope::Application);
    _handlers = std::make_unique<SettingsWindowHandlers>(_appSettings);
    if (ISettingsWindowView* view = View()) {
        view->SetPresenter(this);
        _handlers->ShowOn(*view);
    }
}

void SettingsWindowPresenter::ShowView(Korrin::Architecture::MVP::ViewCallback callback)
{
    // The settings may have changed while the window was closed (an ad's mute and unmute).
    if (ISettingsWindowView* view = View(); view && _handlers) _handlers->ShowOn(*view);
    // Comes after the refresh, so the window doesn't appear with old toggle positions.
    WindowPresenter::ShowView(std::move(callback));
}

void SettingsWindowPresenter::SetSound(bool enabled)
{
    if (_handlers) _handlers->SetSound(enabled);
}

void SettingsWindowPresenter::SetMusic(bool enabled)
{
    if (_handlers) _handlers->SetMusic(enabled);
}

void SettingsWindowPresenter::SetVibrations(bool enabled)
{
    if (_handlers) _handlers->SetVibrations(enabled);
}

void SettingsWindowPresenter::SetMPH(bool mph)
{
    if (_handlers) _handlers->SetMPH(mph);
}

void SettingsWindowPresenter::SetDayCycle(bool enabled)
{
    if (_handlers) _handlers->SetDayCycle(enabled);
}

// The callback is tested first because calling an empty std::function throws.
void SettingsWindowPresenter::OpenControlls()
{
    if (_openControlls) _openControlls();
}

void SettingsWindowPresenter::OpenRedeemCode()
{
    if (_openRedeemCode) _openRedeemCode();
}

void SettingsWindowPresenter::OpenPrivacyPolice()
{
    // The callback is passed at the tap, so one set after Initialize still counts.
    if (_handlers) _handlers->OpenPrivacyPolice(_showPrivacy);
}

void SettingsWindowPresenter::OpenDiscord()
{
    if (_handlers) _handlers->OpenDiscord();
}

void SettingsWindowPresenter::OpenFennimar()
{
    if (_handlers) _handlers->OpenFennimar();
}

} // namespace DragRacing::Settings
