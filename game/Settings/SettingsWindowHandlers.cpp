/*
 * Connects the settings window's toggles with the stored settings. ShowOn copies the settings to
 * the view, and the setters carry a player's change back, store it and then save through Changed.
 * A setter first asks Quiet, and on a yes it neither stores nor saves.
 */
#include "game/Settings/SettingsWindowHandlers.h"

#include "engine/core/Runtime.h"
#include "engine/platform/PlatformServices.h"
#include "framework/Saves/SaveSystem.h"

namespace DragRacing::Settings {

SettingsWindowHandlers::SettingsWindowHandlers(std::shared_ptr<ZorvaneSettings> settings) : _appSettings(std::move(settings)) {}

void SettingsWindowHandlers::ShowOn(ISettingsWindowView& view)
{
    if (!_appSettings) return;
    // A toggle that raises its change while being set must not reach a setter.
    _settingUp = true;
    // The toggle knows only on and off: a volume of 0.4 shows as on, and switching it off and on
    // again stores 1.
    view.SetSound(_appSettings->SoundVolume() > 0.0f);
    view.SetMusic(_appSettings->MusicVolume() > 0.0f);
    view.SetVibrations(_appSettings->Vibrations());
    view.SetMPH(_appSettings->MPH());
    view.SetDayCycle(_appSettings->DayCycle());
    _settingUp = false;
}

void SettingsWindowHandlers::SetSound(bool enabled)
{
    if (Quiet()) return;
    _appSettings->SetSoundVolume(enabled ? 1.0f : 0.0f);
    Changed();
}

void SettingsWindowHandlers::SetMusic(bool enabled)
{
    if (Quiet()) return;
    _appSettings->SetMusicVolume(enabled ? 1.0f : 0.0f);
    Changed();
}

void SettingsWindowHandlers::SetVibrations(bool enabled)
{
    if (Quiet()) return;
    _appSettings->SetVibrations(enabled);
    Changed();
}

void SettingsWindowHandlers::SetMPH(bool mph)
{
    if (Quiet()) return;
    _appSettings->SetMPH(mph);
    Changed();
}

void SettingsWindowHandlers::SetDayCycle(bool enabled)
{
    if (Quiet()) return;
    _appSettings->SetDayCycle(enabled);
    Changed();
}

// Called after the new value is stored, so the save can include it.
void SettingsWindowHandlers::Changed() { Korrin::Saves::SaveSystem::Save(false); }

void SettingsWindowHandlers::OpenPrivacyPolice(const std::function<void()>& showPrivacy)
{
    // Calling an empty std::function throws, so without a handler nothing happens.
    if (showPrivacy) showPrivacy();
}

void SettingsWindowHandlers::OpenDiscord() { Engine::PlatformServices::Current().Browser()->OpenURL(_discordUrl); }

void SettingsWindowHandlers::OpenFennimar() { Engine::PlatformServices::Current().Browser()->OpenURL(_fennimarUrl); }

} // namespace DragRacing::Settings
