/*
 * Builds the cloud save and the service that holds it, registers the service application-wide, and
 * supplies the two static functions the cloud save calls back into. Activation hands
 * RestartApplication and ResolveConflict to the CloudSaveService as plain function pointers, so
 * both find what they need through the locator instead of through this task. The conflict window
 * is looked up when a conflict arises, so it may be registered after this task has run.
 */
#include "game/Services/MobileGameServices/InitializeMobileGameService.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/Saves/SaveSystem.h"
#include "framework/UI/BaseFader.h"
#include "game/Services/MobileGameServices/ICloudSaveConflictPresenter.h"
#include "game/Services/MobileGameServices/MobileGameService.h"

namespace DragRacing::Services::MobileGameServices {

namespace {
using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;
} // namespace

Engine::Routine InitializeMobileGameService::IE_ActivationAsync()
{
    auto& locator = AppServiceLocator::Instance();
    // A second activation keeps the registered service. After RestartApplication has cleared the
    // scope, this finds none and a new one is built.
    if (locator.Get<MobileGameService>(ServiceLocatorScope::Application)) {
        Done(true);
        co_return;
    }
    auto cloudSave = std::make_shared<CloudSaveService>(_timeSaveKey, _dataSaveKey, &InitializeMobileGameService::RestartApplication,
                                                        Engine::TimeSpan::FromMinutes(1));
    // The handler and the hold rule are set before registration, so whoever finds the service gets
    // a complete cloud save.
    cloudSave->ResolverConflictHandler = &InitializeMobileGameService::ResolveConflict;
    cloudSave->HoldCloudChanges = _holdCloudChanges;
    auto service = std::make_shared<MobileGameService>(cloudSave);
    locator.Register<MobileGameService>(service, ServiceLocatorScope::Application);
    locator.Register<Saves::ICloudSaveProvider>(service, ServiceLocatorScope::Application);
    co_await Engine::NextFrame{};
    Done(true);
}

void InitializeMobileGameService::RestartApplication()
{
    Korrin::Saves::SaveSystem::UnregisterAll();
    auto& locator = AppServiceLocator::Instance();
    // The fader must be fetched before the Application scope is cleared, because afterwards the
    // locator no longer has it. It is registered again below.
    Engine::Ref<Korrin::UI::BaseFader> fader(locator.Get<Korrin::UI::BaseFader>(ServiceLocatorScope::Application, ScreenFaderID).get());
    locator.Clear(ServiceLocatorScope::Application);
    locator.Clear(ServiceLocatorScope::Scene);
    if (auto* screen = fader.Get()) locator.Register<Korrin::UI::BaseFader>(screen, ServiceLocatorScope::Application, ScreenFaderID);
    Engine::Runtime::Current().LoadScene(FirstScene);
}

void InitializeMobileGameService::ResolveConflict(const CloudSaveConflictResolveContext& context,
                                                  CloudSaveService::ResolutionCallback callback)
{
    auto presenter = AppServiceLocator::Instance().Get<ICloudSaveConflictPresenter>(ServiceLocatorScope::Application);
    if (!presenter) {
        // Nobody can ask the player: picking a side here could throw either save away.
        Engine::Log::Warning("[MobileGameService] No conflict window: the choice between the local and the cloud save waits.");
        return;
    }
    auto* window = presenter.get();
    Engine::Ref<Engine::Object> alive(dynamic_cast<Engine::Object*>(window));
    window->ShowSaveConflict(context.LocalMetaData, context.CloudMetaData, [window, alive, callback](bool useCloud) {
        // The window may be gone when the answer comes; it is then left alone, but the choice
        // still reaches the cloud save.
        if (alive.Get()) window->HideView();
        if (callback) callback(useCloud ? CloudSaveConflictResolution::UseCloudData : CloudSaveConflictResolution::UseLocalData);
    });
}

} // namespace DragRacing::Services::MobileGameServices
