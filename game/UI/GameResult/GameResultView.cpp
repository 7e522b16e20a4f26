/*
 * Writes what the result presenters hand over into the window's widgets, leaving out those that
 * are not set. The setters are independent of one another, except that ScrollTo needs the row to
 * be in the list given to SetLeaderboard.
 */
#include "game/UI/GameResult/GameResultView.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"

namespace DragRacing::UI {

void GameResultView::SetCarGameResult(const CarGameResult& result, int slot)
{
    // A slot without a presenter is dropped silently, so a window may have fewer slots than there
    // are cars.
    if (slot < 0 || static_cast<size_t>(slot) >= _carResults.size()) return;
    if (auto* presenter = _carResults[static_cast<size_t>(slot)].Get()) presenter->SetData(result);
}

void GameResultView::SetRewards(std::shared_ptr<Korrin::UI::ListDataModel<std::shared_ptr<Korrin::RPG::Items::Item>>> rewards)
{
    // Cleared first, so a second call replaces the texts instead of adding to them, and a null
    // model leaves them empty.
    _rewardTexts.clear();
    if (rewards && rewards->Values())
        for (const auto& item : *rewards->Values())
            if (item && item->ItemEntity()) _rewardTexts.push_back(Engine::Format("+{0:0} {1}", item->Amount(), item->ItemEntity()->Title));
    // Comes last because the move empties the pointer that the loop above reads.
    if (auto* list = _rewardsList.Get()) list->SetItems(std::move(rewards));
}

void GameResultView::SetNextRace(bool show, bool rematch, int raceNumber, int raceCount, const std::shared_ptr<Races::RaceData>& race)
{
    // The texts below are written even when the button is hidden.
    if (auto* button = _nextRace.Get()) button->GetGameObject()->SetActive(show);
    if (auto* title = _nextRaceTitle.Get()) title->Text = rematch ? "Rematch" : "Next Race";
    if (auto* description = _nextRaceDescription.Get()) {
        description->Text = Engine::Format("({0}/{1})", raceNumber, raceCount);
        // A count of 0 hides the "(n/m)" text: number 3 of 0 is formatted as "(3/0)" but not
        // shown.
        description->SetEnabled(raceCount > 0);
    }
    // Without a race the card keeps its previous content.
    if (race)
        if (auto* card = _racePresenter.Get()) card->SetData(race);
}

void GameResultView::ShowMainMenuNotifications(bool trophy, bool upgrade)
{
    if (auto* badge = _mainMenuNotificationTrophyRoad.Get()) badge->SetActive(trophy);
    if (auto* badge = _mainMenuNotificationUpgrade.Get()) badge->SetActive(upgrade);
}

void GameResultView::SetMainMenu(bool show)
{
    if (auto* button = _mainMenu.Get()) button->SetActive(show);
}

void GameResultView::SetLeaderboardLoading(bool loading)
{
    if (auto* object = _leaderboardLoading.Get()) object->SetActive(loading);
}

void GameResultView::SetLeaderboard(std::shared_ptr<Korrin::UI::ListDataModel<LeaderboardRow>> rows)
{
    if (auto* list = _leaderboardEntriesList.Get()) list->SetItems(std::move(rows));
}

void GameResultView::SetEnd(Engine::DateTime end)
{
    _end = end;
    auto* countdown = _countdownPresenter.Get();
    if (!countdown) return;
    countdown->SetDateTime(end);
    // MinValue stands for no known end and hides the countdown.
    countdown->GetGameObject()->SetActive(end != Engine::DateTime::MinValue());
}

// The player's row is brought into the middle of the board.
void GameResultView::ScrollTo(const LeaderboardRow& row)
{
    if (auto* list = _leaderboardEntriesList.Get()) list->ScrollToItem(row);
}

} // namespace DragRacing::UI
