#pragma once

#include <functional>
#include <optional>

#include "framework/UI/IWindowPresenter.h"
#include "game/Services/MobileGameServices/CloudSaveMetaData.h"

namespace DragRacing::Services::MobileGameServices {

// The cloud-save conflict window as the cloud save uses it: shows both saves and reports the
// player's choice (true: the cloud save); the caller hides it once the choice is applied.
class ICloudSaveConflictPresenter : public virtual Korrin::UI::IWindowPresenter {
public:
    virtual void ShowSaveConflict(const std::optional<CloudSaveMetaData>& localSaveMetadata,
                                  const std::optional<CloudSaveMetaData>& cloudSaveMetadata,
                                  std::function<void(bool)> onResolved) = 0;
    virtual void UseLocalSave() = 0;
    virtual void UseCloudSave() = 0;
};

} // namespace DragRacing::Services::MobileGameServices
