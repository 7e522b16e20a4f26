/*
 * Builds the tab row as a list model with the default section preselected, shows that section, and
 * from then on switches the panel whenever a tab becomes selected.
 */
#include "game/UI/Shop/CarsShopPresenter.h"

#include "framework/Architecture/AppServiceLocator.h"

namespace DragRacing::UI::Shop {

// The default section has to stay in this list, since UpdateSections preselects it among these
// tabs.
const std::vector<ShopSections> CarsShopPresenter::Tabs = {ShopSections::Extras, ShopSections::Cars,      ShopSections::Paint,
                                                           ShopSections::Decals, ShopSections::Neons,     ShopSections::Wheels,
                                                           ShopSections::Roofracks, ShopSections::Cockpits, ShopSections::Avatar};

void CarsShopPresenter::Initialize()
{
    WindowPresenter::Initialize();
    _windowManager = Korrin::UI::WindowManager::Existing();
    _carsShopService = Korrin::Architecture::AppServiceLocator::Instance().Get<Cars::CarsShopService>(
        Korrin::Architecture::ServiceLocatorScope::Application);
    // Has to come before the subscription below, which dereferences the model created here.
    UpdateSections();
    // Shown directly, because the preselection is made before the handler below is subscribed and
    // so cannot reach it.
    if (auto* view = View()) view->ShowSection(GetDefaultSection());
    _tabSelected = _sectionsDataModel->OnItemSelectedStateChanged.SubscribeScoped([this](std::int32_t, ShopSections section, bool selected) {
        if (!selected) return;
        if (auto* view = View()) view->ShowSection(section);
    });
}

void CarsShopPresenter::Deinitialize()
{
    _tabSelected.Reset();
    _carsShopService.reset();
    WindowPresenter::Deinitialize();
}

void CarsShopPresenter::UpdateSections()
{
    _sectionsDataModel = std::make_shared<Korrin::UI::ListDataModel<ShopSections>>(Tabs, std::vector<ShopSections>{GetDefaultSection()});
    if (auto* view = View()) view->SetSections(_sectionsDataModel);
}

} // namespace DragRacing::UI::Shop
