/*
 * Passes each save's metadata, empty or not, to the preview presenter of its side, and skips a
 * side that has none set.
 */
#include "game/UI/CloudSave/CloudSaveConflictView.h"

namespace DragRacing::UI {

void CloudSaveConflictView::SetLocalSavePreview(const std::optional<Services::MobileGameServices::CloudSaveMetaData>& metadata)
{
    if (auto* preview = _localSavePreview.Get()) preview->SetData(metadata);
}

void CloudSaveConflictView::SetCloudSavePreview(const std::optional<Services::MobileGameServices::CloudSaveMetaData>& metadata)
{
    if (auto* preview = _cloudSavePreview.Get()) preview->SetData(metadata);
}

} // namespace DragRacing::UI
