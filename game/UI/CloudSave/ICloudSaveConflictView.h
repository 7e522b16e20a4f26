/*
 * What the conflict presenter asks of its view: a preview for each side, set before the window is
 * shown, where empty metadata is allowed.
 */
#pragma once

#include <optional>

#include "framework/Architecture/MVP/IView.h"
#include "game/Services/MobileGameServices/CloudSaveMetaData.h"

namespace DragRacing::UI {

class ICloudSaveConflictView : public virtual Korrin::Architecture::MVP::IView {
public:
    virtual void SetLocalSavePreview(const std::optional<Services::MobileGameServices::CloudSaveMetaData>& metadata) = 0;
    virtual void SetCloudSavePreview(const std::optional<Services::MobileGameServices::CloudSaveMetaData>& metadata) = 0;
};

} // namespace DragRacing::UI
