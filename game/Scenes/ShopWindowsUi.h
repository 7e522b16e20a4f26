#pragma once

#include "engine/core/GameObject.h"

namespace DragRacing::UI::Shop {
class CarPackPresenter;
class PricePresenter;
}

namespace DragRacing::Scenes {

// The shop window (section tabs over the Best, Cars and simple sections) and the pack detail
// window, placed in the window manager's pool.
void BuildShopWindows(Engine::GameObject& pool);

// A pack card (background, logo, tier, power index, the car or its parts, the owned mark).
UI::Shop::CarPackPresenter* PackCard(const char* name, Engine::GameObject* parent, float x, float y, float w, float h);
// A price: the item's icon and amount on a tag that turns red while the wallet is short.
UI::Shop::PricePresenter* PriceWidget(const char* name, Engine::GameObject* parent, float x, float y, float w, float h);

} // namespace DragRacing::Scenes
