#pragma once

#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "framework/Architecture/MVP/PresenterOf.h"
#include "game/Services/MobileGameServices/CloudSaveMetaData.h"
#include "game/UI/CloudSave/ICloudSavePreviewView.h"

namespace DragRacing::UI {

// Sums up one save from its cloud metadata. A save of a newer version can't be chosen.
class CloudSavePreviewPresenter : public Korrin::Architecture::MVP::PresenterOf<ICloudSavePreviewView> {
public:
    void SetData(const std::optional<Services::MobileGameServices::CloudSaveMetaData>& metadata);

    // A moment in the device's local time and the system's date-and-time format; empty for
    // none or the minimum date.
    static std::string LocalDateTimeText(std::optional<Engine::DateTime> utc);
};

} // namespace DragRacing::UI
