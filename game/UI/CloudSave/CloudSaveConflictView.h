#pragma once

#include "engine/core/Ref.h"
#include "framework/Architecture/MVP/View.h"
#include "game/UI/CloudSave/CloudSavePreviewPresenter.h"
#include "game/UI/CloudSave/ICloudSaveConflictView.h"

namespace DragRacing::UI {

// The local and the cloud save side by side.
class CloudSaveConflictView : public Korrin::Architecture::MVP::View, public ICloudSaveConflictView {
public:
    void SetLocalSavePreview(const std::optional<Services::MobileGameServices::CloudSaveMetaData>& metadata) override;
    void SetCloudSavePreview(const std::optional<Services::MobileGameServices::CloudSaveMetaData>& metadata) override;

    // Set by the scene builder; each may be empty.
    Engine::Ref<CloudSavePreviewPresenter> _localSavePreview;
    Engine::Ref<CloudSavePreviewPresenter> _cloudSavePreview;
};

} // namespace DragRacing::UI
