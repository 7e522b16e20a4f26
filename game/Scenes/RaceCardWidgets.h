#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/TextLabel.h"

namespace DragRacing::UI {
class CarDataPresenter;
class RaceCollectionPresenter;
class RaceDifficultyPresenter;
class RaceLengthPresenter;
} // namespace DragRacing::UI

// The small widgets of a race card, in the style table's look.
namespace DragRacing::Scenes::RaceCardWidgets {

// The difficulty badge: "Easy" in green to "Very hard" in red, one shown at a time.
UI::RaceDifficultyPresenter* Difficulty(Engine::GameObject* parent, float x, float y, float w, float h, float size,
                                        Engine::TextAlignment alignment = Engine::TextAlignment::Center);
// A collection header of width w and height h: its banner behind, the section icon on a disc of
// the collection's colour at the left, the title beside it and a stripe of the colour at the foot.
UI::RaceCollectionPresenter* Collection(Engine::GameObject* parent, float x, float y, float w, float h, float titleSize);
// The opponent's car card: its picture with name, tier and power index beside it.
UI::CarDataPresenter* OpponentCard(Engine::GameObject* parent, float x, float y, float w, float h);
// The opponent's car card on one line, for rows: "vs", name, tier letter and power index.
UI::CarDataPresenter* OpponentLine(Engine::GameObject* parent, float x, float y, float w, float h, float size,
                                   Engine::TextAlignment alignment = Engine::TextAlignment::Center);
// The race length as text.
UI::RaceLengthPresenter* Length(Engine::GameObject* parent, float x, float y, float w, float h, float size,
                                Engine::TextAlignment alignment = Engine::TextAlignment::Center);

} // namespace DragRacing::Scenes::RaceCardWidgets
