#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "framework/UI/ListDataModel.h"
#include "framework/UI/WindowManager.h"
#include "framework/UI/WindowPresenter.h"
#include "game/Cars/CarsShopService.h"
#include "game/UI/Shop/ICarsShopView.h"

namespace DragRacing::UI::Shop {

// The shop window: a row of section tabs over one section panel at a time.
class CarsShopPresenter final : public Korrin::UI::WindowPresenter<ICarsShopView> {
public:
    static const std::vector<ShopSections> Tabs; // Extras, Cars, Paint, Decals, Neons, Wheels, Roofracks, Cockpits, Avatar

    static ShopSections GetDefaultSection() { return ShopSections::Extras; }
    const std::shared_ptr<Korrin::UI::ListDataModel<ShopSections>>& SectionsDataModel() const { return _sectionsDataModel; }

protected:
    void Initialize() override;
    void Deinitialize() override;

private:
    void UpdateSections();

    std::shared_ptr<Cars::CarsShopService> _carsShopService;
    std::shared_ptr<Korrin::UI::ListDataModel<ShopSections>> _sectionsDataModel;
    Engine::Ref<Korrin::UI::WindowManager> _windowManager;
    Engine::ScopedSubscription _tabSelected;
};

} // namespace DragRacing::UI::Shop
