#pragma once

namespace Korrin::RPG::Animations {

// In rising priority: a custom action wins over death, death over movement, movement over idle.
enum class CharacterAnimationState { Idle = 0, Movement = 1, Death = 2, CustomAction = 3 };

} // namespace Korrin::RPG::Animations
