#pragma once

#include "framework/Core/BaseVolume.h"

namespace Korrin::Core {

// An actor's colliders.
class PhysicalBody : public BaseVolume {};

} // namespace Korrin::Core
