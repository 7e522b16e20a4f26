#include "game/UI/Races/OnlineView.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace DragRacing::UI {

void OnlineView::SetLeaderboardLoading(bool loading)
{
    if (auto* marker = _leaderboardLoading.Get()) marker->SetActive(loading);
}

void OnlineView::SetLeaderboard(const std::shared_ptr<LeaderboardList>& rows)
{
    _rows = rows;
    _rowTexts.clear();
    auto* list = _leaderboardEntriesList.Get();
    // A new list starts at its top row.
    if (auto* scroll = _leaderboardScroll.Get()) {
        scroll->StopMovement();
        if (auto* content = scroll->Content.Get()) content->AnchoredPosition = {content->AnchoredPosition.x, 0};
    }
    if (list)
        for (auto* child : std::vector<Engine::GameObject*>(list->Children())) Engine::Object::DestroyImmediate(child);
    if (!rows) return;
    for (const auto& item : rows->Items) {
        const auto& row = item->Data;
        const float seconds = static_cast<float>(static_cast<double>(row.bestScore)) / 1000.0f;
        _rowTexts.push_back(Engine::Format("{0}. {1}  {2:0.000}", row.rank, row.player.nickname, seconds));
        if (!list) continue;
        auto* object = Engine::GameObject::Create("Row", list);
        auto* rect = object->AddComponent<Engine::RectTransform>();
        rect->SizeDelta = {0, 44};
        auto* label = object->AddComponent<Engine::TextLabel>(_rowTexts.back());
        label->Style.FontSize = 30;
        label->Style.Alignment = Engine::TextAlignment::Left;
        label->RaycastTarget = false;
    }
}

void OnlineView::SetCurrent(bool current)
{
    if (!_leaderboardButtons.empty())
        if (auto* tab = _leaderboardButtons[0].Get()) tab->SetEnabled(current);
    if (_leaderboardButtons.size() > 1)
        if (auto* tab = _leaderboardButtons[1].Get()) tab->SetEnabled(!current);
}

void OnlineView::SetEnd(Engine::DateTime end)
{
    _end = end;
    if (auto* countdown = _countdown.Get()) countdown->GetGameObject()->SetActive(end != Engine::DateTime::MinValue());
}

// The row's share of the list as the scroll position: row i of n sits fully in view at
// 1 - i / (n - 1), the top row at 1 and the last at 0.
void OnlineView::ScrollTo(const LeaderboardScore& row)
{
    auto* scroll = _leaderboardScroll.Get();
    if (!scroll || !_rows) return;
    const auto& items = _rows->Items;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i]->Data.playerId != row.playerId) continue;
        Engine::Canvas::ForceUpdateCanvases(); // the rows just given are laid out before the list moves
        scroll->SetVerticalNormalizedPosition(items.size() > 1 ? 1.0f - static_cast<float>(i) / static_cast<float>(items.size() - 1) : 1.0f);
        return;
    }
}

void OnlineView::OnUpdate()
{
    auto* countdown = _countdown.Get();
    if (!countdown || _end == Engine::DateTime::MinValue()) return;
    const double left = std::max(0.0, (_end - Engine::Time::UtcNow()).TotalSeconds());
    const auto whole = static_cast<std::int64_t>(left);
    countdown->Text = Engine::Format("Resets in {0}h {1}m", whole / 3600, (whole / 60) % 60);
}

} // namespace DragRacing::UI
