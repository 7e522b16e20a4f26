#pragma once

#include <cstdint>

namespace DragRacing::Cars {

// A pack as the player sees it: Unavailable (not owned, required tags missing), Locked (not
// owned, may be bought), Unlocked (owned).
enum class CarPackState : std::int32_t { Unavailable = 0, Locked = 1, Unlocked = 2 };

} // namespace DragRacing::Cars
