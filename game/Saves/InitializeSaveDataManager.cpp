/*
 * Puts the save manager in the application-wide locator, loads the saved state into it, then joins
 * it to the cloud save and reports the task done. Data flows both ways through handlers: cloud
 * bytes go to the manager's byte save, and the manager's finished saves go to the cloud upload.
 * The order matters, since the first synchronisation must find the local record already loaded.
 * That synchronisation is started but not awaited, and later ones start from the pause event.
 */
#include "game/Saves/InitializeSaveDataManager.h"

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/Core/Game.h"
#include "framework/Saves/SaveSystem.h"
#include "game/Saves/ICloudSaveConnection.h"
#include "game/Saves/SaveDataManager.h"

namespace DragRacing::Saves {

namespace {

using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;

// One object is registered under three types, so code asking for either settings interface reaches
// the same manager. An already registered manager is returned as it is.
std::shared_ptr<SaveDataManager> TakeOrCreateManager()
{
    auto& locator = AppServiceLocator::Instance();
    auto manager = locator.Get<SaveDataManager>(ServiceLocatorScope::Application);
    if (manager) return manager;
    manager = std::make_shared<SaveDataManager>();
    locator.Register<SaveDataManager>(manager, ServiceLocatorScope::Application);
    locator.Register<Korrin::Saves::IAppSettingsSaveProvider>(manager, ServiceLocatorScope::Application);
    locator.Register<IZorvaneISettingsSaveProvider>(manager, ServiceLocatorScope::Application);
    return manager;
}

std::shared_ptr<ICloudSaveConnection> CloudSave()
{
    auto provider = AppServiceLocator::Instance().Get<ICloudSaveProvider>(ServiceLocatorScope::Application);
    return provider ? provider->CloudSaveConnection() : nullptr;
}

// The pause subscription outlives the start-up scene; one per run.
struct PauseSubscription {
    Engine::ScopedSubscription subscription;
};

// Looks the connection up again on each pass because it can vanish during the wait, which ends the
// routine. A synchronisation that ends 0.5 s after the first check is noticed at about 0.6 s.
Engine::Routine SynchronizeWhenIdle()
{
    while (true) {
        auto cloudSave = CloudSave();
        if (!cloudSave) co_return;
        if (!cloudSave->IsSyncing()) break;
        co_await Engine::WaitForSecondsRealtime{0.2};
    }
    if (auto cloudSave = CloudSave()) cloudSave->Synchronize(false, nullptr);
}

} // namespace

void InitializeSaveDataManager::HandleCloudSave(const std::shared_ptr<SaveDataManager>& manager)
{
    auto cloudSave = CloudSave();
    if (!cloudSave) return;
    cloudSave->SetSaveGameStorage(manager);
    // Both handlers hold weak pointers: strong ones could make manager and cloud save keep each
    // other alive.
    std::weak_ptr<SaveDataManager> weak = manager;
    cloudSave->SetHandleUpdatedCloudData([weak](const std::vector<std::uint8_t>& bytes) {
        auto owner = weak.lock();
        // With the manager gone the answer is false, so the cloud side doesn't take its bytes as
        // stored.
        return owner && owner->Save(bytes);
    });
    std::weak_ptr<ICloudSaveConnection> weakCloud = cloudSave;
    manager->CloudSaveHandler = [weakCloud](bool sync, bool ignoreUser) {
        if (auto cloud = weakCloud.lock()) cloud->SetDataToCloudSave(sync, ignoreUser);
    };
    if (Korrin::Core::Game::IsCreated()) {
        auto& pause = Engine::Runtime::Current().Global<PauseSubscription>();
        pause.subscription = Korrin::Core::Game::Instance()->OnPause.SubscribeScoped(&InitializeSaveDataManager::HandlePause);
    }
    if (cloudSave->SyncAutomatically()) {
        _cloudSaveSynchronized = false;
        Engine::Ref<InitializeSaveDataManager> self(this);
        // The answer may come after this task is destroyed. A failure must then still mark the
        // initial synchronisation done, straight on the connection.
        cloudSave->Synchronize(true, [self, weakCloud](bool success) {
            if (auto* task = self.Get()) {
                task->SynchronizeCallback(success);
            } else if (!success) {
                if (auto cloud = weakCloud.lock()) cloud->SetInitialSyncDone(true);
            }
        });
    }
}

void InitializeSaveDataManager::SynchronizeCallback(bool success)
{
    _cloudSaveSynchronized = true;
    // A failed first synchronisation must not hold later uploads back.
    if (!success)
        if (auto cloudSave = CloudSave()) cloudSave->SetInitialSyncDone(true);
}

void InitializeSaveDataManager::HandlePause(bool paused)
{
    if (paused || !Korrin::Core::Game::IsCreated()) return;
    auto* game = Korrin::Core::Game::Instance();
    // Exactly 60 seconds away does nothing; 61 seconds goes on to synchronise.
    if (Engine::Time::UtcNow() - game->Paused <= Engine::TimeSpan::FromMinutes(1)) return;
    auto cloudSave = CloudSave();
    if (!cloudSave || !cloudSave->SyncAutomatically()) return;
    game->StartRoutine(SynchronizeWhenIdle());
}

Engine::Routine InitializeSaveDataManager::IE_ActivationAsync()
{
    auto manager = TakeOrCreateManager();
    if (LoadSaveData) {
        // Shared between routine and callback, so the flag stays valid whichever of them ends
        // first.
        auto loaded = std::make_shared<bool>(false);
        manager->Load(
            [manager, loaded] {
                // Saves older than version 2 are not read as progress.
                if (manager->SlotSharedSaveData && manager->SlotSharedSaveData->Version < 2) manager->ClearSlotSharedData();
                *loaded = true;
            },
            false);
        while (!*loaded) co_await Engine::NextFrame{};
    }
    HandleCloudSave(manager);
    Korrin::Saves::SaveSystem::Register(manager.get());
    Done(true);
}

} // namespace DragRacing::Saves
