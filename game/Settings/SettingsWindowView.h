/*
 * Holds the visual side of the settings window: references to the scene's controls, setters that
 * move the toggles, and the subscriptions that carry taps to the presenter. The setters of the
 * view interface all go through Set, while Toggled and Clicked bind controls to presenter methods
 * during Initialize. Both directions skip an unassigned control, so a scene can leave one out.
 */
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "engine/ui/Button.h"
#include "framework/Architecture/MVP/View.h"
#include "framework/UI/TogglePresenter.h"
#include "game/Settings/ISettingsWindowView.h"

namespace DragRacing::Settings {

// The settings window's visuals: five toggles that report each change to the presenter, and
// the buttons of the controls and redeem-code windows, the privacy options and the two outside links.
class SettingsWindowView final : public Korrin::Architecture::MVP::View, public ISettingsWindowView {
public:
    void SetPresenter(SettingsWindowPresenter* presenter) override;
    void SetSound(bool on) override { Set(_soundToggle, on); }
    void SetMusic(bool on) override { Set(_musicToggle, on); }
    void SetVibrations(bool on) override { Set(_vibrationsToggle, on); }
    // The units toggle is on for MPH.
    void SetMPH(bool on) override { Set(_unitsToggle, on); }
    void SetDayCycle(bool on) override { Set(_dayCycleToggle, on); }

    // Set by the scene builder.
    Engine::Ref<Korrin::UI::TogglePresenter> _soundToggle;
    Engine::Ref<Korrin::UI::TogglePresenter> _musicToggle;
    Engine::Ref<Korrin::UI::TogglePresenter> _vibrationsToggle;
    Engine::Ref<Korrin::UI::TogglePresenter> _unitsToggle;
    Engine::Ref<Korrin::UI::TogglePresenter> _dayCycleToggle;
    Engine::Ref<Engine::Button> _controlsButton;
    Engine::Ref<Engine::Button> _redeemCodeButton;
    Engine::Ref<Engine::Button> _privacyButton;
    Engine::Ref<Engine::Button> _discordButton;
    Engine::Ref<Engine::Button> _fennimarButton;

protected:
    void Initialize() override;
    void Deinitialize() override;

private:
    static void Set(const Engine::Ref<Korrin::UI::TogglePresenter>& toggle, bool on);
    // Defined in the .cpp next to its calls, so it can be instantiated only there; the same goes
    // for Clicked.
    template <class Handler>
    void Toggled(const Engine::Ref<Korrin::UI::TogglePresenter>& toggle, Handler handler);
    template <class Handler>
    void Clicked(const Engine::Ref<Engine::Button>& button, Handler handler);

    // Empty until SetPresenter; events that fire before then are dropped.
    Engine::Ref<SettingsWindowPresenter> _presenter;
    // One entry for each control that was assigned when Initialize ran; clearing the list ends
    // them all.
    std::vector<Engine::ScopedSubscription> _subscriptions;
};

} // namespace DragRacing::Settings
