#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/IRaycastFilter.h"
#include "engine/ui/RectTransform.h"

namespace DragRacing::UI {

// The tutorial overlay's touch filter: while enabled, the overlay takes (and so blocks) every
// touch outside the allowed targets; a touch on one of them reaches the control under it.
class TutorialRaycastGate final : public Engine::Component, public Engine::IRaycastFilter {
public:
    void AllowOnly(Engine::RectTransform* target, float paddingPx);
    void AllowOnly(const std::vector<Engine::RectTransform*>& targets, float paddingPx);
    void AllowAlso(Engine::RectTransform* target);
    void ClearAllowed();
    void EnableGate(bool enabled);
    bool GateEnabled() const { return _gateEnabled; }
    float PaddingPx() const { return _paddingPx; }
    std::size_t AllowedCount() const { return _allowed.size(); }

    // True when the overlay takes the touch at that point.
    bool IsRaycastLocationValid(Engine::Vector2 screenPoint, const Engine::Camera* eventCamera) const override;

private:
    bool Contains(const Engine::RectTransform& target, Engine::Vector2 screenPoint) const;

    bool _gateEnabled = false;
    std::vector<Engine::Ref<Engine::RectTransform>> _allowed;
    float _paddingPx = 0;
};

} // namespace DragRacing::UI
