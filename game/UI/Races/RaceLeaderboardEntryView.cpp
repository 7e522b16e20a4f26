/*
 * Writes one leaderboard row's values into whichever widgets are wired, and passes clicks on the
 * detail button on through OnDetailClicked. The setters don't depend on each other, so they may be
 * called in any order, and a missing widget skips only its own part. A row is copied in two steps:
 * CloneTo hands over the references as they are, then RemapAfterClone passes them through the
 * clone map.
 */
#include "game/UI/Races/RaceLeaderboardEntryView.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Format.h"

namespace DragRacing::UI {

void RaceLeaderboardEntryView::Initialize()
{
    View::Initialize();
    // The handler captures this, so the subscription must not outlive the row; _click holds it
    // until Deinitialize.
    if (auto* button = _detailButton.Get()) _click = button->OnClick.SubscribeScoped([this] { OnDetailClicked.Raise(); });
}

void RaceLeaderboardEntryView::Deinitialize()
{
    // Dropped before the base teardown, so no click is raised from a row that is half torn down.
    _click.Reset();
    View::Deinitialize();
}

void RaceLeaderboardEntryView::SetRank(std::uint64_t rank)
{
    if (auto* label = _rank.Get()) label->Text = Engine::Format("{0}.", rank);
}

void RaceLeaderboardEntryView::SetUserProfile(const std::shared_ptr<Users::UserProfile>& profile)
{
    if (auto* presenter = _userProfilePresenter.Get()) presenter->SetUserProfile(profile);
}

void RaceLeaderboardEntryView::SetUserType(RaceLeaderboardUserType type)
{
    auto* background = _background.Get();
    if (!background) return;
    // A value outside these three cases leaves the colour as it was.
    switch (type) {
    case RaceLeaderboardUserType::Me: background->Color = _me; break;
    case RaceLeaderboardUserType::Friends: background->Color = _friends; break;
    case RaceLeaderboardUserType::Others: background->Color = _others; break;
    }
}

void RaceLeaderboardEntryView::SetTime(float seconds)
{
    // Three decimals are kept even when they are zero: 9.5 becomes "9.500".
    if (auto* label = _score.Get()) label->Text = Engine::Format("{0:0.000}", seconds);
}

void RaceLeaderboardEntryView::SetTierAndPowerIndex(bool show, Cars::CarTier tier, std::int32_t powerIndex)
{
    if (auto* object = _tierAndPowerindex.Get()) object->SetActive(show);
    // Badge and number are written even when show is false, so the hidden group holds this row's
    // values, not those of an earlier call.
    if (auto* badge = _tierPresenter.Get()) badge->SetCarTier(tier);
    if (auto* label = _powerIndex.Get()) label->Text = std::to_string(powerIndex);
}

Engine::Component* RaceLeaderboardEntryView::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<RaceLeaderboardEntryView>();
    CopyViewTo(*copy);
    copy->_userProfilePresenter = _userProfilePresenter;
    copy->_rank = _rank;
    copy->_score = _score;
    copy->_tierAndPowerindex = _tierAndPowerindex;
    copy->_tierPresenter = _tierPresenter;
    copy->_powerIndex = _powerIndex;
    copy->_background = _background;
    // The colours are plain values, so RemapAfterClone has nothing to do for them.
    copy->_me = _me;
    copy->_friends = _friends;
    copy->_others = _others;
    copy->_detailButton = _detailButton;
    return copy;
}

void RaceLeaderboardEntryView::RemapAfterClone(const Engine::CloneMap& map)
{
    View::RemapAfterClone(map);
    _userProfilePresenter = map.Map(_userProfilePresenter);
    _rank = map.Map(_rank);
    _score = map.Map(_score);
    _tierAndPowerindex = map.Map(_tierAndPowerindex);
    _tierPresenter = map.Map(_tierPresenter);
    _powerIndex = map.Map(_powerIndex);
    _background = map.Map(_background);
    _detailButton = map.Map(_detailButton);
}

} // namespace DragRacing::UI
