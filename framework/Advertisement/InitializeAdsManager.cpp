/*
 * Waits frame by frame for the optional gate, initialises the manager if needed, registers it and
 * reports the task done, even when there is no manager.
 */
#include "framework/Advertisement/InitializeAdsManager.h"

#include <memory>

#include "framework/Advertisement/AdsManager.h"
#include "framework/Architecture/AppServiceLocator.h"

namespace Korrin::Advertisement {

Engine::Routine InitializeAdsManager::IE_ActivationAsync()
{
    // Shared with the gate's callback, which may answer at once or frames later; without a gate it
    // starts true and no frame is waited.
    auto cleared = std::make_shared<bool>(!_waitBeforeInitialize);
    if (_waitBeforeInitialize) _waitBeforeInitialize([cleared] { *cleared = true; });
    while (!*cleared) co_await Engine::NextFrame{};

    AdsManager* manager = AdsManager::Instance();
    if (manager && !manager->IsInitialized()) manager->Initialize();
    if (manager) Architecture::AppServiceLocator::Instance().Register<AdsManager>(manager, Architecture::ServiceLocatorScope::Application);
    Done(true);
}

} // namespace Korrin::Advertisement
