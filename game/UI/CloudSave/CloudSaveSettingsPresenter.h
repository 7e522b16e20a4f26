#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/ScopedSubscription.h"
#include "framework/UI/WindowPresenter.h"
#include "game/Saves/SaveDataManager.h"
#include "game/Services/MobileGameServices/CloudSaveService.h"
#include "game/UI/CloudSave/ICloudSaveSettingsView.h"

namespace DragRacing::UI {

// The cloud save settings window, opened from the settings window: the synchronisation state,
// the cloud user, the last save times, automatic synchronisation on or off and a
// synchronisation by hand. It follows the cloud save only while it is shown.
class CloudSaveSettingsPresenter : public Korrin::UI::WindowPresenter<ICloudSaveSettingsView> {
public:
    enum State : std::int32_t { AutoSyncOff = 0, Synchronising = 1, SignedIn = 2, NoUser = 3 };

    // The first matching row: automatic synchronisation off, a synchronisation running, a cloud
    // user, none.
    static State StateOf(bool syncAutomatically, bool syncing, const std::string& userId);

    // The automatic synchronisation switch; switched on, the save goes up at once.
    void SetCloudSaveActiveState(bool on);
    // The button: the save goes up and is synchronised now, even without a valid cloud user.
    void Synchronize();

protected:
    void Initialize() override;
    void Deinitialize() override;
    void ViewShowed() override;
    void ViewHidden() override;

private:
    void UpdateState();
    void UpdateValues();
    void Unsubscribe();

    std::shared_ptr<Services::MobileGameServices::CloudSaveService> _cloudSaveService;
    std::shared_ptr<Saves::SaveDataManager> _saveDataManager;
    Engine::ScopedSubscription _changed;
    Engine::ScopedSubscription _syncingChanged;
};

} // namespace DragRacing::UI
