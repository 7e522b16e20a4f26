/*
 * Fills the badge and title from the car's pack; without a car or pack, both keep what they showed
 * before.
 */
#include "game/UI/Races/CarRequirementView.h"

#include "game/Cars/CarPackData.h"

namespace DragRacing::UI {

void CarRequirementView::SetCar(const std::shared_ptr<CarEntity>& car)
{
    const auto* pack = car ? car->CarPack.get() : nullptr;
    if (!pack) return;
    if (auto* badge = _carTierPresenter.Get()) badge->SetCarTier(pack->CarTier);
    if (auto* title = _title.Get()) title->Text = pack->Title;
}

} // namespace DragRacing::UI
