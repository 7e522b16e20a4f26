/*
 * Puts a save conflict to the player: ShowSaveConflict fills both previews and keeps the callback,
 * and either choice ends in Resolve.
 */
#include "game/UI/CloudSave/CloudSaveConflictPresenter.h"

namespace DragRacing::UI {

void CloudSaveConflictPresenter::ShowSaveConflict(const std::optional<Services::MobileGameServices::CloudSaveMetaData>& localSaveMetadata,
                                                  const std::optional<Services::MobileGameServices::CloudSaveMetaData>& cloudSaveMetadata,
                                                  std::function<void(bool)> onResolved)
{
    if (auto* view = View()) {
        view->SetLocalSavePreview(localSaveMetadata);
        view->SetCloudSavePreview(cloudSaveMetadata);
    }
    _onResolved = std::move(onResolved);
    // Reopens the choice, which an earlier conflict may have left answered.
    _answered = false;
    ShowView();
}

void CloudSaveConflictPresenter::Resolve(bool useCloud)
{
    if (_answered || !_onResolved) return;
    // Set before the callback runs, so a choice made from inside it is ignored.
    _answered = true;
    // A copy: the answer may hide this window or restart the game.
    auto onResolved = _onResolved;
    onResolved(useCloud);
}

} // namespace DragRacing::UI
