/*
 * Puts leaderboard state onto the window's widgets and moves the list to a given row.
 * SetLeaderboard keeps the rows besides passing them on, because ScrollTo looks the player up in
 * them and does nothing before they are set. RowTexts reads the labels back from the row widgets,
 * not from the data. A missing widget skips only its own step.
 */
#include "game/UI/Races/OnlineView.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/UI/Races/RaceLeaderboardEntryListView.h"
#include "game/UI/Races/RaceLeaderboardEntryView.h"
#include "game/UI/UserProfileView.h"

namespace DragRacing::UI {

void OnlineView::SetLeaderboardLoading(bool loading)
{
    if (auto* marker = _leaderboardLoading.Get()) marker->SetActive(loading);
}

void OnlineView::SetLeaderboard(const std::shared_ptr<LeaderboardList>& rows)
{
    _rows = rows;
    // A new list starts at its top row.
    if (auto* scroll = _leaderboardScroll.Get()) {
        // Movement left from the old list would carry the new one away from its top. Only y is
        // reset; x is kept.
        scroll->StopMovement();
        if (auto* content = scroll->Content.Get()) content->AnchoredPosition = {content->AnchoredPosition.x, 0};
    }
    if (auto* list = _leaderboardEntriesList.Get()) list->SetItems(rows);
}

std::vector<std::string> OnlineView::RowTexts() const
{
    std::vector<std::string> texts;
    auto* list = _leaderboardEntriesList.Get();
    auto* rows = list ? list->GetGameObject()->GetComponent<RaceLeaderboardEntryListView>() : nullptr;
    if (!rows) return texts;
    auto text = [](const Engine::Ref<Engine::TextLabel>& label) { return label ? label->Text : std::string(); };
    for (std::size_t i = 0; i < rows->RowCount(); ++i) {
        auto* row = rows->RowAt(i);
        auto* entry = row ? row->GetGameObject()->GetComponent<RaceLeaderboardEntryView>() : nullptr;
        // Rows that are switched off aren't on show, so they are left out.
        if (!entry || !row->GetGameObject()->ActiveSelf()) continue;
        auto* profile = entry->_userProfilePresenter ? entry->_userProfilePresenter->GetGameObject()->GetComponent<UserProfileView>() : nullptr;
        texts.push_back(text(entry->_rank) + " " + (profile ? text(profile->_nickname) : std::string()) + "  " + text(entry->_score));
    }
    return texts;
}

void OnlineView::SetCurrent(bool current)
{
    // The first tab stands for the current period and the second for the other, so with both
    // present just one is lit.
    if (!_leaderboardButtons.empty())
        if (auto* tab = _leaderboardButtons[0].Get()) tab->SetEnabled(current);
    if (_leaderboardButtons.size() > 1)
        if (auto* tab = _leaderboardButtons[1].Get()) tab->SetEnabled(!current);
}

void OnlineView::SetEnd(Engine::DateTime end)
{
    // Stored before the widget check, so End() answers even without a countdown.
    _end = end;
    auto* countdown = _countdownPresenter.Get();
    if (!countdown) return;
    countdown->SetDateTime(end);
    // MinValue stands for no known end and hides the countdown.
    countdown->GetGameObject()->SetActive(end != Engine::DateTime::MinValue());
}

// The row's share of the list as the scroll position: row i of n sits fully in view at
// 1 - i / (n - 1), the top row at 1 and the last at 0.
void OnlineView::ScrollTo(const LeaderboardScore& row)
{
    auto* scroll = _leaderboardScroll.Get();
    if (!scroll || !_rows) return;
    const auto& items = _rows->Items;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Rows are matched by player alone, so a row with an older time or rank still finds its
        // place.
        if (items[i]->Data.playerId != row.playerId) continue;
        Engine::Canvas::ForceUpdateCanvases(); // the rows just given are laid out before the list moves
        // With 5 rows, index 1 gives 0.75. A single row would divide by zero, so it takes 1.
        scroll->SetVerticalNormalizedPosition(items.size() > 1 ? 1.0f - static_cast<float>(i) / static_cast<float>(items.size() - 1) : 1.0f);
        return;
    }
}

} // namespace DragRacing::UI
