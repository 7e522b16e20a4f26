/*
 * Ties a UI marker to the world object it follows, giving out the target, the marker's rect
 * transform and its presenter of type T as raw pointers.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace Korrin::Architecture::MVP {

template <class T>
class IWorldSpaceUIComponent {
public:
    virtual ~IWorldSpaceUIComponent() = default;
    virtual Engine::GameObject* Target() const = 0; // the followed world object, or none
    virtual void SetTarget(Engine::GameObject* target) = 0;
    virtual Engine::RectTransform* CachedRectTransform() const = 0;
    virtual T* Presenter() const = 0;
};

} // namespace Korrin::Architecture::MVP
