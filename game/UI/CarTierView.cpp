#include "game/UI/CarTierView.h"

namespace DragRacing::UI {

void CarTierView::SetCarTier(Cars::CarTier tier)
{
    const auto index = static_cast<std::size_t>(tier);
    for (std::size_t i = 0; i < Tiers.size(); ++i)
        if (auto* object = Tiers[i].Get()) object->SetActive(i == index);
}

} // namespace DragRacing::UI
