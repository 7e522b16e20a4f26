/*
 * Hands the actor, cast to an item pawn, to two optional switchers and keeps the objects their
 * completions report. For another kind of actor the cast gives null, and the switchers are still
 * called with it.
 */
#include "framework/RPG/Items/ItemGraphicsComponent.h"

namespace Korrin::RPG::Items {

void ItemGraphicsComponent::Initialize()
{
    BasePawnComponent::Initialize();
    auto* pawn = dynamic_cast<ItemObjectPawn*>(Actor());
    if (auto* switcher = _graphicsSwitcher.Get()) switcher->SelectItemGraphics(pawn, [this](Engine::GameObject* graphics) { _itemGraphics = graphics; });
    if (auto* switcher = _rarityDecoratorGraphicsSwitcher.Get())
        switcher->SelectItemGraphics(pawn, [this](Engine::GameObject* graphics) { _rarityDecoratorGraphics = graphics; });
}

} // namespace Korrin::RPG::Items
