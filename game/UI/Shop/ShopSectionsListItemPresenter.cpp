/*
 * Shows a list entry as a tab by handing its section to a nested info presenter.
 */
#include "game/UI/Shop/ShopSectionsListItemPresenter.h"

namespace DragRacing::UI::Shop {

void ShopSectionsListItemPresenter::ApplyDataModel(Korrin::UI::ListItemDataModel<ShopSections>* dataModel)
{
    auto* info = _presenter.Get();
    if (!dataModel || !info) return;
    // Initializes the nested presenter before it gets data; the check keeps a row that receives
    // data again from initializing it twice.
    if (auto* locator = ServiceLocator(); locator && !info->Initialized()) info->InvokeInitialization(*locator);
    info->SetData(dataModel->Data);
}

Engine::Component* ShopSectionsListItemPresenter::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<ShopSectionsListItemPresenter>();
    CopyPresenterTo(*copy);
    copy->_presenter = _presenter;
    return copy;
}

void ShopSectionsListItemPresenter::RemapAfterClone(const Engine::CloneMap& map)
{
    ListItemPresenterOf::RemapAfterClone(map);
    _presenter = map.Map(_presenter);
}

} // namespace DragRacing::UI::Shop
