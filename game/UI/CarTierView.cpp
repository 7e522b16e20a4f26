/*
 * Shows the badge object whose position in the list equals the tier's number and hides the others.
 */
#include "game/UI/CarTierView.h"

namespace DragRacing::UI {

void CarTierView::SetCarTier(Cars::CarTier tier)
{
    const auto index = static_cast<std::size_t>(tier);
    // Empty slots are skipped but keep their position. A tier past the end matches none, so every
    // badge goes dark.
    for (std::size_t i = 0; i < Tiers.size(); ++i)
        if (auto* object = Tiers[i].Get()) object->SetActive(i == index);
}

Engine::Component* CarTierView::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<CarTierView>();
    CopyViewTo(*copy);
    copy->Tiers = Tiers;
    return copy;
}

void CarTierView::RemapAfterClone(const Engine::CloneMap& map)
{
    View::RemapAfterClone(map);
    for (auto& tier : Tiers) tier = map.Map(tier);
}

} // namespace DragRacing::UI
