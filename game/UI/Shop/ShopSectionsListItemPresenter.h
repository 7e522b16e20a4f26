#pragma once

#include "engine/core/Ref.h"
#include "framework/UI/ListItemPresenterOf.h"
#include "game/Cars/ShopSections.h"
#include "game/UI/Shop/ShopSectionInfoPresenter.h"

namespace DragRacing::UI::Shop {

// One tab of a tab row.
class ShopSectionsListItemPresenter : public Korrin::UI::ListItemPresenterOf<ShopSections> {
public:
    // Set by the scene builder.
    Engine::Ref<ShopSectionInfoPresenter> _presenter;

protected:
    void ApplyDataModel(Korrin::UI::ListItemDataModel<ShopSections>* dataModel) override;
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;
    void RemapAfterClone(const Engine::CloneMap& map) override;
};

} // namespace DragRacing::UI::Shop
