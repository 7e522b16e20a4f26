/*
 * Connects the settings window to the cloud save service. Initialize looks up the services,
 * ViewShowed fills the view and subscribes to changes, and ViewHidden or Deinitialize ends the
 * subscriptions. UpdateState and UpdateValues read everything afresh from the services, so the
 * presenter keeps no copy that could go stale.
 */
#include "game/UI/CloudSave/CloudSaveSettingsPresenter.h"

#include <exception>

#include "engine/core/Log.h"
#include "framework/Architecture/ScopedServiceLocator.h"
#include "game/Saves/SlotSharedSaveData.h"
#include "game/Services/MobileGameServices/MobileGameService.h"

namespace DragRacing::UI {

using Korrin::Architecture::ServiceLocatorScope;

CloudSaveSettingsPresenter::State CloudSaveSettingsPresenter::StateOf(bool syncAutomatically, bool syncing, const std::string& userId)
{
    // The order decides: with automatic synchronisation off, a running one still gives
    // AutoSyncOff, and a running one hides whether there is a user.
    if (!syncAutomatically) return AutoSyncOff;
    if (syncing) return Synchronising;
    return userId.empty() ? NoUser : SignedIn;
}

void CloudSaveSettingsPresenter::Initialize()
{
    WindowPresenter::Initialize();
    _saveDataManager = ServiceLocator()->Get<Saves::SaveDataManager>(ServiceLocatorScope::Application);
    auto holder = ServiceLocator()->Get<Services::MobileGameServices::MobileGameService>(ServiceLocatorScope::Application);
    // May stay null; the other methods check for it and then leave the view as it is.
    _cloudSaveService = holder ? holder->CloudSaveService() : nullptr;
}

void CloudSaveSettingsPresenter::Deinitialize()
{
    Unsubscribe();
    WindowPresenter::Deinitialize();
}

void CloudSaveSettingsPresenter::ViewShowed()
{
    WindowPresenter::ViewShowed();
    UpdateState();
    UpdateValues();
    if (auto* view = View(); view && _cloudSaveService) view->SetSyncAutomatically(_cloudSaveService->SyncAutomatically());
    // Drops what an earlier showing may have left before subscribing again.
    Unsubscribe();
    if (_cloudSaveService)
        _changed = _cloudSaveService->OnChanged.SubscribeScoped([this] {
            UpdateState();
            UpdateValues();
        });
    // This event is static, not tied to one service object. It refreshes only the state; user and
    // save times follow OnChanged.
    _syncingChanged = Services::MobileGameServices::CloudSaveService::OnSyncingChanged().SubscribeScoped([this](bool) { UpdateState(); });
}

void CloudSaveSettingsPresenter::ViewHidden()
{
    Unsubscribe();
    WindowPresenter::ViewHidden();
}

void CloudSaveSettingsPresenter::Unsubscribe()
{
    _changed.Reset();
    _syncingChanged.Reset();
}

void CloudSaveSettingsPresenter::UpdateState()
{
    auto* view = View();
    if (!view || !_cloudSaveService) return;
    view->SetState(StateOf(_cloudSaveService->SyncAutomatically(), Services::MobileGameServices::CloudSaveService::Syncing(),
                           _cloudSaveService->UserID()));
}

void CloudSaveSettingsPresenter::UpdateValues()
{
    auto* view = View();
    if (!view || !_cloudSaveService) return;
    view->SetUser("User ID: " + _cloudSaveService->UserID());
    view->SetLastSync(_cloudSaveService->CloudDataSaved());
    auto record = _saveDataManager ? _saveDataManager->CachedSharedSlotData() : nullptr;
    // Without a cached record the view gets no time and shows an empty one.
    view->SetLastLocalSave(record ? std::optional(record->SaveCreated) : std::nullopt);
}

void CloudSaveSettingsPresenter::SetCloudSaveActiveState(bool on)
{
    if (!_cloudSaveService) return;
    // The switch showing the stored setting is no change.
    if (on == _cloudSaveService->SyncAutomatically()) return;
    _cloudSaveService->SetSyncAutomatically(on);
    // Refreshed before the synchronisation starts, so the window shows the new setting even if
    // that throws.
    UpdateState();
    UpdateValues();
    if (!on) return;
    try {
        // Synchronize makes the same call with true as the second argument.
        _cloudSaveService->SetDataToCloudSave(true, false);
    } catch (const std::exception& error) {
        Engine::Log::Exception(error, "[CloudSaveSettingsPresenter] Synchronisation");
    }
}

void CloudSaveSettingsPresenter::Synchronize()
{
    if (!_cloudSaveService) return;
    // A failure is logged and goes no further, so it doesn't escape into the button's handler.
    try {
        _cloudSaveService->SetDataToCloudSave(true, true);
    } catch (const std::exception& error) {
        Engine::Log::Exception(error, "[CloudSaveSettingsPresenter] Synchronisation");
    }
}

} // namespace DragRacing::UI
