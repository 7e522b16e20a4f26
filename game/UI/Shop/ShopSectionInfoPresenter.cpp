/*
 * Turns a shop section into a tab's icon and title. The section's numeric value indexes the icon
 * list while the title comes from a switch on the names, so renumbering the enum moves the icons
 * but not these titles.
 */
#include "game/UI/Shop/ShopSectionInfoPresenter.h"

namespace DragRacing::UI::Shop {

void ShopSectionInfoPresenter::SetData(ShopSections section)
{
    auto* view = View();
    if (!view) return;
    const auto index = static_cast<std::int32_t>(section);
    // With 5 icons, values 0 to 4 pick one, while 5 or a negative value gets a null icon and still
    // a title.
    const bool known = index >= 0 && static_cast<std::size_t>(index) < _icons.size();
    view->SetIcon(known ? _icons[static_cast<std::size_t>(index)] : nullptr);
    view->SetTitle(GetSectionTitle(section));
}

std::string ShopSectionInfoPresenter::GetSectionTitle(ShopSections section)
{
    switch (section) {
    // The tiers share one title, so only the icon can tell their tabs apart.
    case ShopSections::TierS:
    case ShopSections::TierA:
    case ShopSections::TierB:
    case ShopSections::TierC:
    case ShopSections::TierD:
    case ShopSections::TierX: return "CLASS";
    case ShopSections::Extras: return "BEST";
    case ShopSections::Roofracks: return "ROOF RACKS";
    case ShopSections::None: return "None";
    case ShopSections::Paint: return "Paint";
    case ShopSections::Wheels: return "Wheels";
    case ShopSections::Decals: return "Decals";
    case ShopSections::Neons: return "Neons";
    case ShopSections::Cockpits: return "Cockpits";
    case ShopSections::Avatar: return "Avatar";
    case ShopSections::Cars: return "Cars";
    case ShopSections::Currencies: return "Currencies";
    case ShopSections::Featured: return "Featured";
    }
    // Reached by a value without a case, so a section newly added to the enum shows its number
    // until it gets a title here.
    return std::to_string(static_cast<std::int32_t>(section));
}

Engine::Component* ShopSectionInfoPresenter::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<ShopSectionInfoPresenter>();
    CopyPresenterTo(*copy);
    copy->_icons = _icons;
    return copy;
}

} // namespace DragRacing::UI::Shop
