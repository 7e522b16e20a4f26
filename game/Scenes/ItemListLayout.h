#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"

namespace Korrin::RPG::UI {
class ItemListPresenter;
}

namespace DragRacing::Scenes::Layout {

// A row of item tiles of width tileWidth in a w x h box, placed by alignment: each tile shows the item's icon
// over its amount, with a strip in its rarity's colour. The list takes no taps.
Korrin::RPG::UI::ItemListPresenter* ItemList(const char* name, Engine::GameObject* parent, float x, float y, float w, float h,
                                             float tileWidth, Engine::ChildAlignment alignment = Engine::ChildAlignment::MiddleCenter);

} // namespace DragRacing::Scenes::Layout
