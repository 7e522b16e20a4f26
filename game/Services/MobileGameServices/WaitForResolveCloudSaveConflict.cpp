/*
 * Holds start-up in a polling loop with two stages: first the initial synchronisation, limited by
 * a deadline, then an open conflict, which has no time limit while a window can show it. Each way
 * out ends in Done(true), so start-up goes on whatever the outcome.
 */
#include "game/Services/MobileGameServices/WaitForResolveCloudSaveConflict.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/UI/WindowManager.h"
#include "game/Services/MobileGameServices/MobileGameService.h"

namespace DragRacing::Services::MobileGameServices {

namespace {
using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;
} // namespace

Engine::Routine WaitForResolveCloudSaveConflict::IE_ActivationAsync()
{
    auto& locator = AppServiceLocator::Instance();
    auto windows = locator.Get<Korrin::UI::WindowManager>(ServiceLocatorScope::Scene);
    auto holder = locator.Get<MobileGameService>(ServiceLocatorScope::Application);
    // Without a registered service there is nothing to wait for: the loop is skipped.
    auto cloudSave = holder ? holder->CloudSaveService() : nullptr;
    // Fixed once before the loop, so polling doesn't extend it: entered at 30 s, the wait for the
    // first report ends at 40 s.
    const double firstSyncDeadline = Engine::Time::RealTime() + FirstSyncTimeoutSeconds;
    while (cloudSave) {
        if (!cloudSave->InitialSyncDone() && CloudSaveService::Syncing()) {
            // The first synchronisation has not reported: a conflict it finds must be answered
            // before play.
            if (Engine::Time::RealTime() >= firstSyncDeadline) {
                Engine::Log::Warning("[WaitForResolveCloudSaveConflict] The first cloud synchronisation has not reported; start-up goes on.");
                break;
            }
        } else {
            // Looked up again on each round, so a window registered while this task waits is still
            // found.
            auto* window = _presenter ? _presenter : locator.Get<ICloudSaveConflictPresenter>(ServiceLocatorScope::Application).get();
            const bool shown = windows && window && windows->IsOpened(window);
            // Both must be over: an answered conflict whose window is still open keeps the wait
            // going until the window closes.
            if (!cloudSave->WaitForResolveConflict() && !shown) break;
            if (cloudSave->WaitForResolveConflict() && !window) {
                // Held with nobody to answer: start-up goes on, the two saves stay as they are.
                Engine::Log::Warning("[WaitForResolveCloudSaveConflict] A cloud save conflict is held: no window can show it.");
                break;
            }
        }
        co_await Engine::WaitForSecondsRealtime{PollSeconds};
    }
    Done(true);
}

} // namespace DragRacing::Services::MobileGameServices
