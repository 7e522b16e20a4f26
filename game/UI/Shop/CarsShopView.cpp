/*
 * Swaps the shop window between its section panels: the previous one is hidden, then one is picked
 * from the section value, remembered as current and shown.
 */
#include "game/UI/Shop/CarsShopView.h"

namespace DragRacing::UI::Shop {

void CarsShopView::SetSections(std::shared_ptr<Korrin::UI::ListDataModel<ShopSections>> sections)
{
    if (auto* list = _sectionsListPresenter.Get()) list->SetItems(std::move(sections));
}

void CarsShopView::ShowSection(ShopSections section)
{
    if (auto* current = _currentSection.Get()) current->HideView();
    Korrin::Architecture::MVP::Presenter* chosen = nullptr;
    const auto value = static_cast<std::int32_t>(section);
    // The range test relies on the tier sections having consecutive enum values, with TierS the
    // lowest; a value added between them would open the cars panel too.
    if ((value >= static_cast<std::int32_t>(ShopSections::TierS) && value <= static_cast<std::int32_t>(ShopSections::TierD)) ||
        section == ShopSections::Cars) {
        chosen = _carsShopSection.Get();
    } else if (section == ShopSections::Extras) {
        chosen = _bestShopSection.Get();
    } else {
        if (auto* simple = _simpleShopSection.Get()) simple->SetData(section);
        chosen = _simpleShopSection.Get();
    }
    _currentSection = chosen;
    if (chosen) chosen->ShowView();
}

} // namespace DragRacing::UI::Shop
