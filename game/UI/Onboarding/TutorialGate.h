#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/Architecture/SingletonComponent.h"
#include "game/UI/Onboarding/TutorialRaycastGate.h"

namespace DragRacing::UI {

// The menu's tutorial overlay: a full-screen shade with a hole over the control the player is
// to press, a pointing hand beside it, and a touch filter that lets touches through only there.
class TutorialGate final : public Korrin::Architecture::SingletonComponent<TutorialGate> {
public:
    void Focus(Engine::RectTransform* target, Engine::Vector2 handOffset, float handRotation, std::optional<float> paddingPx = {});
    void Focus(Engine::Button* button, Engine::Vector2 handOffset, float handRotation, std::optional<float> paddingPx = {});
    void FocusMany(const std::vector<Engine::RectTransform*>* targets, Engine::Vector2 handOffset, float handRotation,
                   std::optional<float> paddingPx = {});
    void AllowAlso(Engine::RectTransform* target);
    void Disable();
    // The hole's centre in screen pixels (the zero point without a target or material).
    Engine::Vector2 SetHole(Engine::RectTransform* target, float paddingPx);

    const std::shared_ptr<Engine::Material>& OverlayMaterial() const { return _overlayMaterial; }

    // Set by the scene builder; all but the gate may be missing.
    Engine::Ref<Engine::Canvas> _overlayCanvas;
    Engine::Ref<Engine::Image> _overlayGraphic;
    Engine::Ref<TutorialRaycastGate> _raycastGate;
    std::shared_ptr<Engine::Material> _overlayMaterial;
    Engine::Ref<Engine::RectTransform> _handRect;
    bool _autoEnableOverlay = true;
    float _defaultPaddingPx = 12;

protected:
    void OnWake() override;

private:
    void ShowOverlay();
    void PlaceHand(Engine::Vector2 holeCenter, Engine::Vector2 offset, float rotation);
};

} // namespace DragRacing::UI
