#pragma once

#include <functional>
#include <optional>

#include "framework/UI/WindowPresenter.h"
#include "game/Services/MobileGameServices/ICloudSaveConflictPresenter.h"
#include "game/UI/CloudSave/ICloudSaveConflictView.h"

namespace DragRacing::UI {

// The window the cloud save asks the player with when the local and the cloud save differ in a
// way only the player can settle. It shows itself, outside the window stack, and waits for a
// choice: the back key doesn't close it, and the caller hides it once the choice is applied.
// Each conflict is answered once: a second tap (or the other button) before the caller hides
// the window changes nothing.
class CloudSaveConflictPresenter : public Korrin::UI::WindowPresenter<ICloudSaveConflictView>,
                                   public Services::MobileGameServices::ICloudSaveConflictPresenter {
public:
    CloudSaveConflictPresenter() { _ignoreCloseAction = true; }

    void ShowSaveConflict(const std::optional<Services::MobileGameServices::CloudSaveMetaData>& localSaveMetadata,
                          const std::optional<Services::MobileGameServices::CloudSaveMetaData>& cloudSaveMetadata,
                          std::function<void(bool)> onResolved) override;
    void UseLocalSave() override { Resolve(false); }
    void UseCloudSave() override { Resolve(true); }
    bool Answered() const { return _answered; }

private:
    void Resolve(bool useCloud);

    std::function<void(bool)> _onResolved;
    bool _answered = false;
};

} // namespace DragRacing::UI
