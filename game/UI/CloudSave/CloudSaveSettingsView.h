#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/TextLabel.h"
#include "framework/Architecture/MVP/View.h"
#include "framework/UI/TogglePresenter.h"
#include "game/UI/CloudSave/ICloudSaveSettingsView.h"

namespace DragRacing::UI {

// The cloud save settings: one object per synchronisation state (in state order), the cloud
// user and the two save times in the device's local time.
class CloudSaveSettingsView : public Korrin::Architecture::MVP::View, public ICloudSaveSettingsView {
public:
    void SetState(std::int32_t state) override;
    void SetLastLocalSave(std::optional<Engine::DateTime> utc) override;
    void SetLastSync(std::optional<Engine::DateTime> utc) override;
    void SetUser(const std::string& text) override;
    void SetSyncAutomatically(bool on) override;

    // Set by the scene builder; each may be empty.
    std::vector<Engine::Ref<Engine::GameObject>> _states;
    Engine::Ref<Engine::TextLabel> _user;
    Engine::Ref<Engine::TextLabel> _localSave;
    Engine::Ref<Engine::TextLabel> _cloudSave;
    Engine::Ref<Korrin::UI::TogglePresenter> _syncToggle;
};

} // namespace DragRacing::UI
