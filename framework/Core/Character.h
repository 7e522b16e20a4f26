#pragma once

#include "framework/Core/Pawn.h"

namespace Korrin::Core {

// The base of the RPG characters.
class Character : public Pawn {};

} // namespace Korrin::Core
