#pragma once

#include "framework/Core/BaseFollowTransform.h"

namespace Korrin::Core {

// After every update of the frame, so it follows objects moved during the update.
class FollowTransformOnLateUpdate : public BaseFollowTransform {
protected:
    void OnLateUpdate() override { Follow(); }
};

} // namespace Korrin::Core
