/*
 * Switches a widget between two exclusive blocks, one for claiming and one for waiting. Each call
 * sets both blocks, so the result doesn't depend on what was shown before.
 */
#include "game/UI/RewardTracks/DailyLoginClaimOrCountdownView.h"

namespace DragRacing::UI {

void DailyLoginClaimOrCountdownView::ShowClaim()
{
    if (auto* claim = _claimParent.Get()) claim->SetActive(true);
    if (auto* countdown = _countdownParent.Get()) countdown->SetActive(false);
}

void DailyLoginClaimOrCountdownView::ShowCountdown(Engine::DateTime until)
{
    if (auto* claim = _claimParent.Get()) claim->SetActive(false);
    if (auto* countdown = _countdownParent.Get()) countdown->SetActive(true);
    if (auto* presenter = _countdownPresenter.Get()) presenter->SetDateTime(until);
}

} // namespace DragRacing::UI
