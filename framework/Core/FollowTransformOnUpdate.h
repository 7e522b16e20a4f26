/*
 * Follows during the update, so a target moved later in the same frame is caught up with on the
 * next one.
 */
#pragma once

#include "framework/Core/BaseFollowTransform.h"

namespace Korrin::Core {

class FollowTransformOnUpdate : public BaseFollowTransform {
protected:
    void OnUpdate() override { Follow(); }
};

} // namespace Korrin::Core
