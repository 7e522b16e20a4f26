#pragma once

#include "engine/core/CloneMap.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/Architecture/MVP/IWorldSpaceUIComponent.h"

namespace Korrin::Architecture::MVP {

// A screen marker glued to a world object by a world-space presenter.
template <class T>
class BaseWorldSpaceUIComponent : public Engine::Component, public IWorldSpaceUIComponent<T> {
public:
    Engine::GameObject* Target() const override { return _target.Get(); }
    void SetTarget(Engine::GameObject* target) override { _target = target; }
    Engine::RectTransform* CachedRectTransform() const override { return _cachedRectTransform.Get(); }
    T* Presenter() const override { return _presenter.Get(); }

    // Set by the scene builder.
    Engine::Ref<Engine::RectTransform> _cachedRectTransform;
    Engine::Ref<T> _presenter; // may be empty

protected:
    // Marker templates are cloned by the pool: concrete markers copy these in their CloneTo.
    void CopyWorldSpaceTo(BaseWorldSpaceUIComponent& copy) const
    {
        copy._cachedRectTransform = _cachedRectTransform;
        copy._presenter = _presenter;
    }
    void RemapAfterClone(const Engine::CloneMap& map) override
    {
        _cachedRectTransform = map.Map(_cachedRectTransform);
        _presenter = map.Map(_presenter);
    }

private:
    Engine::Ref<Engine::GameObject> _target;
};

} // namespace Korrin::Architecture::MVP
