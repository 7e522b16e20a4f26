#include "game/UI/GameResult/GameResultView.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"

namespace DragRacing::UI {

void GameResultView::SetCarGameResult(const CarGameResult& result, int slot)
{
    if (slot < 0 || static_cast<size_t>(slot) >= _carResults.size()) return;
    if (auto* presenter = _carResults[static_cast<size_t>(slot)].Get()) presenter->SetData(result);
}

void GameResultView::SetRewards(std::shared_ptr<Korrin::UI::ListDataModel<std::shared_ptr<Korrin::RPG::Items::Item>>> rewards)
{
    _rewardTexts.clear();
    auto* list = _rewardsList.Get();
    if (list)
        for (auto* chip : std::vector<Engine::GameObject*>(list->Children())) Engine::Object::DestroyImmediate(chip);
    if (!rewards || !rewards->Values()) return;
    for (const auto& item : *rewards->Values()) {
        if (!item || !item->ItemEntity()) continue;
        const std::string amount = Engine::Format("+{0:0}", item->Amount());
        _rewardTexts.push_back(amount + " " + item->ItemEntity()->Title);
        if (list && _makeReward) _makeReward(*list, amount, item->ItemEntity()->Title);
    }
}

void GameResultView::SetNextRace(bool show, bool rematch, int raceNumber, int raceCount, const std::shared_ptr<Races::RaceData>& race)
{
    if (auto* button = _nextRace.Get()) button->GetGameObject()->SetActive(show);
    if (auto* title = _nextRaceTitle.Get()) title->Text = rematch ? "Rematch" : "Next Race";
    if (auto* description = _nextRaceDescription.Get()) {
        description->Text = Engine::Format("({0}/{1})", raceNumber, raceCount);
        description->SetEnabled(raceCount > 0);
    }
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
    _rows = std::move(rows);
    ShowRows(0);
}

void GameResultView::ShowRows(size_t first)
{
    const auto* values = _rows && _rows->Values() ? _rows->Values().get() : nullptr;
    for (size_t i = 0; i < _leaderboardEntriesList.size(); ++i) {
        auto* label = _leaderboardEntriesList[i].Get();
        if (!label) continue;
        const size_t at = first + i;
        const bool shown = values && at < values->size();
        label->GetGameObject()->SetActive(shown);
        if (!shown) continue;
        const auto& row = (*values)[at];
        label->Text = Engine::Format("{0}.  {1}  {2:0.000}", row.rank, row.player.nickname.empty() ? std::string("Player") : row.player.nickname,
                                     static_cast<double>(row.bestScore) / 1000.0);
    }
}

void GameResultView::SetEnd(Engine::DateTime end)
{
    _end = end;
    if (auto* label = _countdownPresenter.Get()) {
        label->GetGameObject()->SetActive(!(end == Engine::DateTime::MinValue()));
        label->Text = "Resets " + end.ToIso8601();
    }
}

void GameResultView::ScrollTo(const LeaderboardRow& row)
{
    const auto* values = _rows && _rows->Values() ? _rows->Values().get() : nullptr;
    if (!values) return;
    for (size_t i = 0; i < values->size(); ++i)
        if ((*values)[i].playerId == row.playerId) {
            // The player's row in the middle of what shows.
            const size_t half = _leaderboardEntriesList.size() / 2;
            ShowRows(i > half ? i - half : 0);
            return;
        }
}

} // namespace DragRacing::UI
