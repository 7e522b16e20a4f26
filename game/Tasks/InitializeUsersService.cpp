/*
 * Makes sure the users service and its helpers are registered, then waits for the service to
 * initialise. RegisterServices does the synchronous part and can throw; the routine turns a throw
 * or a faulted initialisation into a log line and a failed step. What is already registered is
 * kept, so another run fills only the gaps, though it calls InitializeAsync again on the same
 * service.
 */
#include "game/Tasks/InitializeUsersService.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "game/Saves/SlotSharedSaveData.h"
#include "game/Users/ILocalUserLevelProvider.h"
#include "game/Users/OnlineUsersService.h"
#include "game/Users/QrCodeTextureGenerator.h"
#include "game/Users/UserProfileShareLinkBuilder.h"

namespace DragRacing::Users {

namespace {

using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;

// Steps 1 to 3; throws on a wrong start-up order.
std::shared_ptr<IUsersService> RegisterServices()
{
    auto& locator = AppServiceLocator::Instance();
    // 1.
    auto shared = locator.Get<Saves::SlotSharedSaveData>(ServiceLocatorScope::Application);
    const UsersServiceSaveData* record = shared ? &shared->UsersService : nullptr;
    // 2.
    auto service = locator.Get<IUsersService>(ServiceLocatorScope::Application);
    // The level provider is needed only to build a service, so a run that finds one registered
    // can't fail on its absence.
    if (!service) {
        auto levelProvider = locator.Get<ILocalUserLevelProvider>(ServiceLocatorScope::Application);
        if (!levelProvider)
            throw std::logic_error(
                "ILocalUserLevelProvider is not registered in Application scope. Initialize TrophyRoad before UsersService.");
        service = std::make_shared<OnlineUsersService>(std::move(levelProvider), record);
        locator.Register<IUsersService>(service, ServiceLocatorScope::Application);
    }
    // The garage publishes through the users service without knowing it.
    if (!locator.Get<Cars::ICustomDataPublisher>(ServiceLocatorScope::Application))
        locator.Register<Cars::ICustomDataPublisher>(service, ServiceLocatorScope::Application);
    // 3.
    if (!locator.Get<IUserProfileShareLinkBuilder>(ServiceLocatorScope::Application))
        locator.Register<IUserProfileShareLinkBuilder>(std::make_shared<UserProfileShareLinkBuilder>(),
                                                       ServiceLocatorScope::Application);
    if (!locator.Get<IQrCodeTextureGenerator>(ServiceLocatorScope::Application))
        locator.Register<IQrCodeTextureGenerator>(std::make_shared<QrCodeTextureGenerator>(), ServiceLocatorScope::Application);
    return service;
}

} // namespace

Engine::Routine InitializeUsersService::IE_ActivationAsync()
{
    // Declared outside the try so that it can be tested afterwards; a throw from RegisterServices
    // leaves it empty, which Valid() reports.
    Engine::Async<void> initialization;
    try {
        // A default stop token can never request a stop, so the wait below ends only when the
        // initialisation does.
        initialization = RegisterServices()->InitializeAsync(std::stop_token());
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("[InitializeUsersService] ") + error.what());
    }
    if (!initialization.Valid()) {
        Done(false);
        co_return;
    }
    // 4.
    while (!initialization.IsDone()) co_await Engine::NextFrame{};
    if (initialization.IsFaulted()) {
        try {
            // Called for its exception: it rethrows the stored failure, whose text then goes to
            // the log.
            initialization.Result();
        } catch (const std::exception& error) {
            Engine::Log::Error(std::string("[InitializeUsersService] ") + error.what());
        }
        Done(false);
        co_return;
    }
    Done(true);
}

} // namespace DragRacing::Users
