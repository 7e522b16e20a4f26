#pragma once

#include "engine/core/Ref.h"
#include "framework/Core/BasePawnComponent.h"
#include "framework/RPG/Items/BaseItemGraphicsSwitcher.h"

namespace Korrin::RPG::Items {

// Chooses, once, how its item pawn looks and which rarity decoration it wears.
class ItemGraphicsComponent : public Core::BasePawnComponent {
public:
    void Initialize() override;

    Engine::GameObject* ItemGraphics() const { return _itemGraphics.Get(); }
    Engine::GameObject* RaritDecoratorGraphics() const { return _rarityDecoratorGraphics.Get(); }

    // Set by the scene builder.
    Engine::Ref<BaseItemGraphicsSwitcher> _graphicsSwitcher;
    Engine::Ref<BaseItemGraphicsSwitcher> _rarityDecoratorGraphicsSwitcher;

private:
    Engine::Ref<Engine::GameObject> _itemGraphics;
    Engine::Ref<Engine::GameObject> _rarityDecoratorGraphics;
};

} // namespace Korrin::RPG::Items
