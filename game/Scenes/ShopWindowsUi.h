#pragma once

#include "engine/core/GameObject.h"

namespace DragRacing::UI::Shop {
class CarPackLayoutPresenter;
class CarShopOfferListItemPresenter;
class CarShopOfferPresenter;
class CarPackPresenter;
class PricePresenter;
}

namespace DragRacing::Scenes {

// The shop window (section tabs over the Best, Cars and simple sections) and the pack detail
// window, placed in the window manager's pool.
void BuildShopWindows(Engine::GameObject& pool);

// A pack card (background, logo, tier, power index, the car or its parts, the owned mark).
UI::Shop::CarPackPresenter* PackCard(const char* name, Engine::GameObject* parent, float x, float y, float w, float h);
// The car offer card: the pack card, the car's figures, the expansion packs with the button that
// opens them, one price and buy button per price, and the pack's state.
UI::Shop::CarShopOfferPresenter* CarOfferCard(Engine::GameObject* parent, float x, float y);
// The same as a row of an offer list; a tappable row reports its taps to the list.
UI::Shop::CarShopOfferListItemPresenter* CarOfferRow(Engine::GameObject* parent, bool tappable);
// A pack's parts layout: a row of part tiles (a swatch or the part's picture each).
UI::Shop::CarPackLayoutPresenter* PartsLayout(const char* name, Engine::GameObject* parent, float w, float h, int tiles = 4);
// A price: the item's icon and amount on a tag that turns red while the wallet is short.
UI::Shop::PricePresenter* PriceWidget(const char* name, Engine::GameObject* parent, float x, float y, float w, float h);

} // namespace DragRacing::Scenes
