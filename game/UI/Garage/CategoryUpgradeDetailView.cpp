/*
 * Copies the section's data into the scene's widgets, skipping those that are not set.
 */
#include "game/UI/Garage/CategoryUpgradeDetailView.h"

namespace DragRacing::UI {

void CategoryUpgradeDetailView::SetIcon(std::shared_ptr<Engine::Sprite> icon)
{
    if (auto* image = _icon.Get()) {
        image->Sprite = icon;
        // A null sprite disables the image instead of leaving an empty one on screen.
        image->SetEnabled(static_cast<bool>(icon));
    }
}

void CategoryUpgradeDetailView::SetTitle(const std::string& title)
{
    if (auto* label = _title.Get()) label->Text = title;
}

void CategoryUpgradeDetailView::SetCurrentLevel(std::int32_t level)
{
    if (auto* label = _level.Get()) label->Text = std::to_string(level);
}

void CategoryUpgradeDetailView::SetPrices(const std::optional<std::vector<Korrin::RPG::Items::PriceData>>& prices)
{
    const std::size_t count = prices ? prices->size() : 0;
    // Walks the buttons, not the prices: with 3 buttons and 1 price, button 0 is filled and shown
    // while 1 and 2 are hidden.
    for (std::size_t i = 0; i < _prices.size(); ++i) {
        auto* price = _prices[i].Get();
        if (!price) continue;
        if (i < count) price->SetData((*prices)[i]);
        price->GetGameObject()->SetActive(i < count);
    }
    if (auto* footer = _footer.Get()) footer->SetActive(count > 0);
}

} // namespace DragRacing::UI
