/*
 * Follow copies once per call, and does nothing without a followed object or before OnWake has
 * stored the transform.
 */
#include "framework/Core/BaseFollowTransform.h"

namespace Korrin::Core {

void BaseFollowTransform::Follow()
{
    Engine::GameObject* followed = FollowedTransform.Get();
    if (!followed || !_cachedTransform) return;
    if (_position) _cachedTransform->SetPosition(followed->Transform().Position());
    if (_rotation) _cachedTransform->SetRotation(followed->Transform().Rotation());
}

} // namespace Korrin::Core
