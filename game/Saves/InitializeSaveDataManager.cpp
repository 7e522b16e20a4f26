#include "game/Saves/InitializeSaveDataManager.h"

#include <memory>

#include "framework/Architecture/AppServiceLocator.h"
#include "framework/Saves/SaveSystem.h"
#include "game/Saves/SaveDataManager.h"

namespace DragRacing::Saves {

namespace {

using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;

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

} // namespace

Engine::Routine InitializeSaveDataManager::IE_ActivationAsync()
{
    auto manager = TakeOrCreateManager();
    if (LoadSaveData) {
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
    // The cloud save connects here once the mobile game service exists.
    Korrin::Saves::SaveSystem::Register(manager.get());
    Done(true);
}

} // namespace DragRacing::Saves
