/*
 * Builds a row of item tiles from one hidden template. The list view gets the template and the
 * content object, whose layout group spaces the tiles placed in it. Inside the template the
 * presenters form a chain, from the list row to the item to its entity, each naming the next as
 * nested.
 */
#include "game/Scenes/ItemListLayout.h"

#include <algorithm>

#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "framework/RPG/UI/ItemEntityPresenter.h"
#include "framework/RPG/UI/ItemEntityView.h"
#include "framework/RPG/UI/ItemListItemPresenter.h"
#include "framework/RPG/UI/ItemListPresenter.h"
#include "framework/RPG/UI/ItemListView.h"
#include "framework/RPG/UI/ItemPresenter.h"
#include "framework/RPG/UI/ItemView.h"
#include "framework/UI/ListItemView.h"
#include "game/Scenes/LayoutKit.h"
#include "game/Scenes/Style.h"

namespace DragRacing::Scenes::Layout {

Korrin::RPG::UI::ItemListPresenter* ItemList(const char* name, Engine::GameObject* parent, float x, float y, float w, float h,
                                             float tileWidth, Engine::ChildAlignment alignment)
{
    auto* listObject = Box(name, parent, x, y, w, h);
    auto* content = Box("Content", listObject, 0, 0, w, h);
    auto* row = content->AddComponent<Engine::HorizontalLayoutGroup>();
    row->Spacing = Style::Gap;
    // The group only places the tiles; it neither resizes nor stretches them, so they keep the
    // size set below.
    row->ChildControlWidth = row->ChildControlHeight = false;
    row->ChildForceExpandWidth = row->ChildForceExpandHeight = false;
    row->Alignment = alignment;
    // A child of the list, not of Content, so the template takes no place in the row.
    auto* tile = Box("ItemTemplate", listObject, 0, 0, tileWidth, h);
    auto* element = tile->AddComponent<Engine::LayoutElement>();
    element->PreferredWidth = tileWidth;
    element->PreferredHeight = h;
    tile->AddComponent<Korrin::UI::ListItemView>();
    auto* itemObject = Filled("Item", tile);
    auto* itemView = itemObject->AddComponent<Korrin::RPG::UI::ItemView>();
    // The square icon must fit both ways, with 40 of the height kept for its margin, the amount
    // and the strip. A tile 120 wide and 140 high gives min(112, 100) = 100, centred at 70 - 4 -
    // 50 = 16. The tile must be wider than 8 and higher than 40, or no size is left.
    const float icon = std::min(tileWidth - 8, h - 40);
    auto* entity = Box("Entity", itemObject, 0, h / 2 - 4 - icon / 2, icon, icon);
    auto* entityView = entity->AddComponent<Korrin::RPG::UI::ItemEntityView>();
    auto* image = Filled("Icon", entity)->AddComponent<Engine::Image>();
    image->PreserveAspect = true;
    image->RaycastTarget = false;
    entityView->_image = image;
    auto* entityPresenter = entity->AddComponent<Korrin::RPG::UI::ItemEntityPresenter>();
    itemView->_itemEntityPresenter = entityPresenter;
    itemView->_amount = Number("Amount", itemObject, 0, -h / 2 + 18, tileWidth, 30, "", Style::SmallSize, Style::Currency);
    // Lies along the bottom edge: at a height of 140 it spans -70 to -66.
    auto* rarity = Box("Rarity", itemObject, 0, -h / 2 + 2, tileWidth - 24, 4);
    itemView->_rarity = Rounded(rarity, Style::Sunken);
    itemView->_rarity->RaycastTarget = false;
    auto* item = itemObject->AddComponent<Korrin::RPG::UI::ItemPresenter>();
    item->_nestedPresenters = {Engine::Ref<Korrin::Architecture::MVP::Presenter>(entityPresenter)};
    auto* tileRow = tile->AddComponent<Korrin::RPG::UI::ItemListItemPresenter>();
    tileRow->_itemPresenter = item;
    tileRow->_nestedPresenters = {Engine::Ref<Korrin::Architecture::MVP::Presenter>(item)};
    tile->SetActive(false);
    auto* listView = listObject->AddComponent<Korrin::RPG::UI::ItemListView>();
    listView->_itemTemplate = tileRow;
    listView->_itemsParent = content;
    auto* list = listObject->AddComponent<Korrin::RPG::UI::ItemListPresenter>();
    list->_interactions = Korrin::UI::Interations::None;
    return list;
}

} // namespace DragRacing::Scenes::Layout
