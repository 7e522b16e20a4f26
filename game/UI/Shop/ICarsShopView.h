/*
 * Contract for a tabbed shop screen: the presenter supplies the tabs as a shared list model and
 * names the section to show.
 */
#pragma once

#include <memory>

#include "framework/Architecture/MVP/IView.h"
#include "framework/UI/ListDataModel.h"
#include "game/Cars/ShopSections.h"

namespace DragRacing::UI::Shop {

class ICarsShopView : public virtual Korrin::Architecture::MVP::IView {
public:
    virtual void SetSections(std::shared_ptr<Korrin::UI::ListDataModel<ShopSections>> sections) = 0;
    virtual void ShowSection(ShopSections section) = 0;
};

} // namespace DragRacing::UI::Shop
