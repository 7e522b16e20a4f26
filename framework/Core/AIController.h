#pragma once

#include "framework/Core/BasePawnController.h"

namespace Korrin::Core {

// Marks the computer's controller.
class AIController : public BasePawnController {};

} // namespace Korrin::Core
