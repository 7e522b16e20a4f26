/*
 * Shows what the settings presenter sends: the object of the current state, the user, both save
 * times and the switch.
 */
#include "game/UI/CloudSave/CloudSaveSettingsView.h"

#include "game/UI/CloudSave/CloudSavePreviewPresenter.h"

namespace DragRacing::UI {

void CloudSaveSettingsView::SetState(std::int32_t state)
{
    // The state is an index into the list: 2 turns on the third object and the others off. A state
    // beyond the list turns them all off.
    for (size_t i = 0; i < _states.size(); ++i)
        if (auto* object = _states[i].Get()) object->SetActive(static_cast<std::int32_t>(i) == state);
}

void CloudSaveSettingsView::SetLastLocalSave(std::optional<Engine::DateTime> utc)
{
    // With no time the label keeps just its prefix.
    if (auto* label = _localSave.Get()) label->Text = "Device: " + CloudSavePreviewPresenter::LocalDateTimeText(utc);
}

void CloudSaveSettingsView::SetLastSync(std::optional<Engine::DateTime> utc)
{
    if (auto* label = _cloudSave.Get()) label->Text = "Cloud: " + CloudSavePreviewPresenter::LocalDateTimeText(utc);
}

void CloudSaveSettingsView::SetUser(const std::string& text)
{
    if (auto* label = _user.Get()) label->Text = text;
}

void CloudSaveSettingsView::SetSyncAutomatically(bool on)
{
    if (auto* toggle = _syncToggle.Get()) toggle->SetState(on);
}

} // namespace DragRacing::UI
