#pragma once

#include <string>

#include "framework/Worlds/BaseMapHandlerData.h"

namespace Korrin::Worlds {

// A map that lives in a scene of its own, loaded on top of the running one.
class AdditiveSceneMapHandlerData final : public BaseMapHandlerData {
public:
    std::string Scene;
};

} // namespace Korrin::Worlds
