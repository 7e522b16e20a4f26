/*
 * The gaits that choose which speed attribute drives a MovementComponent, with None giving speed
 * zero.
 */
#pragma once

namespace Korrin::RPG::Movements {

enum class MovementType { None = 0, Sneaking = 1, Walking = 2, Running = 3 };

} // namespace Korrin::RPG::Movements
