/*
 * Switches a volume's colliders on or off together, skipping empty entries.
 */
#include "framework/Core/BaseVolume.h"

namespace Korrin::Core {

void BaseVolume::SetState(bool state)
{
    for (auto& collider : _colliders)
        if (collider) collider->SetEnabled(state);
}

} // namespace Korrin::Core
