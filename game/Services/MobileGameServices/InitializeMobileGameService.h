#pragma once

#include <functional>
#include <string>

#include "framework/Tasks/BaseTask.h"
#include "game/Services/MobileGameServices/CloudSaveService.h"

namespace DragRacing::Services::MobileGameServices {

// Start-up: builds the cloud save with its keys, its restart action and the conflict window as
// its resolver, and registers the mobile game service that holds it.
class InitializeMobileGameService final : public Korrin::Tasks::BaseTask {
public:
    static constexpr const char* ScreenFaderID = "Screen";
    static constexpr const char* FirstScene = "Loader";

    bool InvokeAsync() const override { return true; }

    // The conflict window answers, or (without one) the decision waits.
    static void ResolveConflict(const CloudSaveConflictResolveContext& context, CloudSaveService::ResolutionCallback callback);
    // Starts the game again from its first scene on the save now on disk.
    static void RestartApplication();

    // Set by the scene builder.
    std::string _timeSaveKey;
    std::string _dataSaveKey;
    std::function<bool()> _holdCloudChanges; // true while a cloud change must not restart the game

protected:
    Engine::Routine IE_ActivationAsync() override;
};

} // namespace DragRacing::Services::MobileGameServices
