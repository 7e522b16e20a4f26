#pragma once

#include <string>

#include "engine/core/GameObject.h"

namespace Korrin::UI {
class ListItemView;
}

namespace DragRacing::UI::Shop {
class PricePresenter;
}

namespace DragRacing::UI {
class CarDataPresenter;
class CarDesignPartDataListItemPresenter;
class CarDesignPresenter;
class CarParameterListPresenter;
class CarTierPresenter;
} // namespace DragRacing::UI

namespace DragRacing {
class ZorvaneDatabase;
}

namespace Engine {
class Image;
class ScrollView;
}

// The car widgets the garage screens arrange: car pictures, car cards, parameter lists and
// icons from the art, in the style table's look.
namespace DragRacing::Scenes::CarWidgets {

// A flat icon from content/art/ui, drawn at its size; it takes no clicks.
Engine::Image* Icon(const char* name, Engine::GameObject* parent, float x, float y, float size, const std::string& art);
// The captured car on an image, with a loading mark while it comes.
UI::CarDesignPresenter* CarPicture(const char* name, Engine::GameObject* parent, float x, float y, float w, float h, int pictureSize);
// A car card on the object: picture on the left, title, tier and power index on the right.
// The presenter is of type Card (a car card or the selected car's card).
template <class Card>
Card* CarCard(Engine::GameObject* object, float w, float h, int pictureSize);
// A selectable list row: a raised strip, the highlight of a selected row and its tap.
Korrin::UI::ListItemView* ListRow(Engine::GameObject* row, float w, float h);
// A scroll area whose content column grows with its rows; returns the content.
Engine::GameObject* ScrollColumn(Engine::GameObject* area, float spacing, bool horizontal = false);
// A price on a button (the amount and the currency's name) in the currency colour, grey while
// the wallet holds less; the button's click is the caller's.
UI::Shop::PricePresenter* PriceButton(Engine::GameObject* object);
// The four parameter bars (power, drag, shift time, weight) with their names beside them.
UI::CarParameterListPresenter* ParameterList(Engine::GameObject* parent, float x, float y, float w);
// The same four bars for a card: lower rows, icons without names, no previewed change.
inline constexpr float CompactParameterListHeight = 4 * 32 + 3 * 2;
UI::CarParameterListPresenter* CompactParameterList(Engine::GameObject* parent, float x, float y, float w);
// A part or colour list row of the given size: swatch or picture, outline, lock and selection
// frame; the palettes come from the database when there is one.
UI::CarDesignPartDataListItemPresenter* PartTile(Engine::GameObject* parent, float size, const ZorvaneDatabase* cars);
// The tier badge: one drawing per tier, only the car's shows.
UI::CarTierPresenter* TierBadge(Engine::GameObject* parent, float x, float y, float size);

} // namespace DragRacing::Scenes::CarWidgets
