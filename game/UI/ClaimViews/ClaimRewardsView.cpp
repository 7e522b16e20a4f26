/*
 * Lists claimed items as rows and reports the confirm tap. SetRewards builds the rows under the
 * content object, Show grows that object from nothing through the Grow routine, and Initialize
 * ties the button to the confirm event until Deinitialize.
 */
#include "game/UI/ClaimViews/ClaimRewardsView.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "framework/RPG/ItemEntity.h"

namespace DragRacing::UI::Claim {

std::string ClaimRewardsView::RowText(const Korrin::RPG::Items::Item& item)
{
    const auto& entity = item.ItemEntity();
    // Without an entity there is neither title nor amount format, so the row is the bare number.
    if (!entity) return Engine::Format("{0}", item.Amount());
    return entity->Title + " x " + Engine::Format(entity->AmountFormat, item.Amount());
}

void ClaimRewardsView::SetRewards(std::shared_ptr<Korrin::UI::ListDataModel<ItemPtr>> rewards)
{
    _rewards = std::move(rewards);
    auto* content = _content.Get();
    if (!content) return;
    // Rebuilt, never edited.
    const auto children = content->Children();
    for (auto* child : children) Engine::Object::DestroyImmediate(child);
    // A null list still clears the old rows and leaves the window empty.
    if (!_rewards) return;
    float y = 0;
    for (const auto& model : _rewards->Items) {
        // A model without data takes no height, so it leaves no gap.
        if (!model->Data) continue;
        auto* row = Engine::GameObject::Create("Reward", content);
        auto* rect = row->AddComponent<Engine::RectTransform>();
        rect->AnchorMin = {0, 1};
        rect->AnchorMax = {1, 1};
        rect->Pivot = {0.5f, 1};
        rect->SizeDelta = {0, RowHeight};
        // Rows hang from the top edge and stretch across the width; with a height of 60 they sit
        // at 0, -60, -120.
        rect->AnchoredPosition = {0, -y};
        row->AddComponent<Engine::TextLabel>(RowText(*model->Data));
        y += RowHeight;
    }
}

void ClaimRewardsView::Show()
{
    if (auto* content = _content.Get()) content->Transform().SetLocalScale({0, 0, 0});
    View::Show();
    StartRoutine(Grow(Engine::Ref<ClaimRewardsView>(this)));
}

Engine::Routine ClaimRewardsView::Grow(Engine::Ref<ClaimRewardsView> self)
{
    constexpr double Seconds = 0.25;
    const double start = Engine::Time::RealTime();
    for (;;) {
        auto* view = self.Get();
        auto* content = view ? view->_content.Get() : nullptr;
        if (!content) co_return;
        // Capped at 1, so a late frame never overshoots and the last write is full size. After 0.1
        // s the scale is 0.4.
        const float t = static_cast<float>(std::min(1.0, (Engine::Time::RealTime() - start) / Seconds));
        content->Transform().SetLocalScale({t, t, t});
        if (t >= 1) co_return;
        co_await Engine::NextFrame{};
    }
}

void ClaimRewardsView::Initialize()
{
    View::Initialize();
    if (auto* button = _confirmButton.Get()) _click = button->OnClick.SubscribeScoped([this] { _onConfirmClicked.Raise(); });
}

void ClaimRewardsView::Deinitialize()
{
    _click = {};
    View::Deinitialize();
}

} // namespace DragRacing::UI::Claim
