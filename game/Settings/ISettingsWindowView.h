#pragma once

namespace DragRacing::Settings {

class SettingsWindowPresenter;

// The settings window's five toggles as its logic sets them. Each setter shows a state; the
// window's logic ignores the change events a setter may raise while it sets them.
class ISettingsWindowView {
public:
    virtual ~ISettingsWindowView() = default;
    // The presenter the view's toggles and buttons report to.
    virtual void SetPresenter(SettingsWindowPresenter* presenter) = 0;
    virtual void SetSound(bool on) = 0;
    virtual void SetMusic(bool on) = 0;
    virtual void SetVibrations(bool on) = 0;
    virtual void SetMPH(bool on) = 0;
    virtual void SetDayCycle(bool on) = 0;
};

} // namespace DragRacing::Settings
