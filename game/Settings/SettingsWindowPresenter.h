#pragma once

#include <functional>
#include <memory>

#include "framework/UI/WindowPresenter.h"
#include "game/Settings/ISettingsWindowView.h"
#include "game/Settings/SettingsWindowHandlers.h"
#include "game/Settings/ZorvaneSettings.h"

namespace DragRacing::Settings {

// The settings window: its toggles show the registered settings each time it shows (quietly)
// and each tap changes one setting and saves; its buttons open the controls and redeem-code
// windows, the privacy options and the two outside links.
class SettingsWindowPresenter final : public Korrin::UI::WindowPresenter<ISettingsWindowView> {
public:
    void ShowView(Korrin::Architecture::MVP::ViewCallback callback = {}) override;

    void SetSound(bool enabled);
    void SetMusic(bool enabled);
    void SetVibrations(bool enabled);
    void SetMPH(bool mph);
    void SetDayCycle(bool enabled);
    void OpenControlls();
    void OpenRedeemCode();
    void OpenPrivacyPolice();
    void OpenDiscord();
    void OpenFennimar();

    // The privacy options form; stays empty (the button does nothing) while no consent handler exists.
    std::function<void()> _showPrivacy;
    // Open the controls and the redeem-code windows additively; set by the scene, which has them.
    std::function<void()> _openControlls;
    std::function<void()> _openRedeemCode;

protected:
    void Initialize() override;

private:
    std::shared_ptr<ZorvaneSettings> _appSettings;
    std::unique_ptr<SettingsWindowHandlers> _handlers;
};

} // namespace DragRacing::Settings
