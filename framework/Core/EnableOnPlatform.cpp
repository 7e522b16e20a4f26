/*
 * Looks up the running platform among the listed ones on wake and, on a match, activates the
 * targets and enables the behaviours, skipping empty references.
 */
#include "framework/Core/EnableOnPlatform.h"

#include "engine/core/Runtime.h"

namespace Korrin::Core {

void EnableOnPlatform::OnWake()
{
    auto platform = Engine::Runtime::Current().Platform;
    for (auto entry : _platforms) {
        if (entry != platform) continue;
        for (auto& target : _targets)
            if (target) target->SetActive(true);
        for (auto& behaviour : _behaviours)
            if (behaviour) behaviour->SetEnabled(true);
        // A platform listed twice still switches things on once.
        return;
    }
}

} // namespace Korrin::Core
