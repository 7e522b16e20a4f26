#pragma once

#include "engine/core/Ref.h"
#include "framework/Architecture/MVP/Presenter.h"
#include "framework/Architecture/MVP/View.h"
#include "game/UI/Shop/BestShopSectionPresenter.h"
#include "game/UI/Shop/CarsShopSectionPresenter.h"
#include "game/UI/Shop/ICarsShopView.h"
#include "game/UI/Shop/ShopSectionsListPresenter.h"
#include "game/UI/Shop/SimpleShopSectionPresenter.h"

namespace DragRacing::UI::Shop {

// The shop window's look: the tab row and the three section panels, one shown at a time.
class CarsShopView final : public Korrin::Architecture::MVP::View, public ICarsShopView {
public:
    void SetSections(std::shared_ptr<Korrin::UI::ListDataModel<ShopSections>> sections) override;
    void ShowSection(ShopSections section) override;
    Korrin::Architecture::MVP::Presenter* CurrentSection() const { return _currentSection.Get(); }

    // Set by the scene builder.
    Engine::Ref<ShopSectionsListPresenter> _sectionsListPresenter;
    Engine::Ref<SimpleShopSectionPresenter> _simpleShopSection;
    Engine::Ref<CarsShopSectionPresenter> _carsShopSection;
    Engine::Ref<BestShopSectionPresenter> _bestShopSection;

private:
    Engine::Ref<Korrin::Architecture::MVP::Presenter> _currentSection;
};

} // namespace DragRacing::UI::Shop
