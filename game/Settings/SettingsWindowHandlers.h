#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/Settings/ISettingsWindowView.h"
#include "game/Settings/ZorvaneSettings.h"

namespace DragRacing::Settings {

// What the settings window's toggles and buttons do, apart from the window itself. Each toggle
// change sets one setting and asks for one global save; setting the toggles when the window
// shows is quiet (no setter, no save), so opening the window never turns a volume of 0.4 into 1.
class SettingsWindowHandlers final {
public:
    explicit SettingsWindowHandlers(std::shared_ptr<ZorvaneSettings> settings);

    // Shows the current settings on the view.
    void ShowOn(ISettingsWindowView& view);

    void SetSound(bool enabled);
    void SetMusic(bool enabled);
    void SetVibrations(bool enabled);
    void SetMPH(bool mph);
    void SetDayCycle(bool enabled);

    // The privacy options form when a consent handler exists (given by the window); otherwise nothing.
    void OpenPrivacyPolice(const std::function<void()>& showPrivacy);
    void OpenDiscord();
    void OpenFennimar();

    // Set by the scene builder: the players' chat group and the brand page.
    std::string _discordUrl = "https://example.com/zorvane/chat";
    std::string _fennimarUrl = "https://example.com/fennimar";

private:
    void Changed();
    bool Quiet() const { return _settingUp || !_appSettings; }

    std::shared_ptr<ZorvaneSettings> _appSettings;
    bool _settingUp = false;
};

} // namespace DragRacing::Settings
