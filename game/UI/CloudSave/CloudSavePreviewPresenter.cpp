/*
 * Turns one save's metadata into the text, numbers and flags its view shows.
 */
#include "game/UI/CloudSave/CloudSavePreviewPresenter.h"

#include "engine/core/SystemDateTimeText.h"

namespace DragRacing::UI {

std::string CloudSavePreviewPresenter::LocalDateTimeText(std::optional<Engine::DateTime> utc)
{
    if (!utc || *utc == Engine::DateTime::MinValue()) return {};
    return Engine::SystemDateTimeText(utc->ToLocalTime());
}

void CloudSavePreviewPresenter::SetData(const std::optional<Services::MobileGameServices::CloudSaveMetaData>& metadata)
{
    auto* view = View();
    if (!view) return;
    view->SetSaved(metadata ? LocalDateTimeText(metadata->Saved) : std::string());
    // Without metadata the counts are -1, which the view prints as UNKNOWN.
    view->SetWins(metadata ? metadata->Wins : -1);
    view->SetCoins(metadata ? metadata->Coins : -1);
    view->SetGems(metadata ? metadata->Gems : -1);
    // Missing metadata doesn't count as invalid, so that side keeps its choice button.
    const bool invalid = metadata && metadata->IsInvalidVersion();
    view->SetInvalidVersion(invalid);
    view->SetShowButtonState(!invalid);
}

} // namespace DragRacing::UI
