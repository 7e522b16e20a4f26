/*
 * Steers the shade, the hole, the hand and the touch filter together, so that what the player sees
 * matches what can be touched. A focus call shows the overlay, gives the targets to the raycast
 * gate, and then lets SetHole write the hole into the material and return its centre, from which
 * PlaceHand positions the hand. Disable undoes this and is also where a focus call without a
 * target ends. The padding goes to both the gate and the hole.
 */
#include "game/UI/Onboarding/TutorialGate.h"

#include <algorithm>

#include "engine/core/Quaternion.h"
#include "engine/render/Screen.h"

namespace DragRacing::UI {

void TutorialGate::OnWake()
{
    SingletonComponent::OnWake();
    // The menu starts with the overlay hidden and touches let through, whatever the scene has
    // switched on.
    Disable();
    // A copy of its own: moving the hole never touches the shared material.
    if (_overlayMaterial) _overlayMaterial = std::make_shared<Engine::Material>(*_overlayMaterial);
    // Assigned after the copy, so the graphic draws with the same material that SetHole changes.
    if (auto* graphic = _overlayGraphic.Get()) graphic->Material = _overlayMaterial;
}

void TutorialGate::ShowOverlay()
{
    // With the flag off, focusing still filters touches and moves the hole and hand, but does not
    // switch these objects on.
    if (!_autoEnableOverlay) return;
    if (auto* graphic = _overlayGraphic.Get()) graphic->GetGameObject()->SetActive(true);
    if (auto* canvas = _overlayCanvas.Get()) canvas->GetGameObject()->SetActive(true);
    if (auto* hand = _handRect.Get()) hand->GetGameObject()->SetActive(true);
}

void TutorialGate::Focus(Engine::RectTransform* target, Engine::Vector2 handOffset, float handRotation, std::optional<float> paddingPx)
{
    // No target means no overlay: a shade without an opening would block every touch.
    if (!target) {
        Disable();
        return;
    }
    const float padding = paddingPx.value_or(_defaultPaddingPx);
    ShowOverlay();
    if (auto* gate = _raycastGate.Get()) {
        gate->AllowOnly(target, padding);
        gate->EnableGate(true);
    }
    PlaceHand(SetHole(target, padding), handOffset, handRotation);
}

void TutorialGate::Focus(Engine::Button* button, Engine::Vector2 handOffset, float handRotation, std::optional<float> paddingPx)
{
    // A null button becomes a null target, which hides the overlay.
    Focus(button ? button->GetGameObject()->GetComponent<Engine::RectTransform>() : nullptr, handOffset, handRotation, paddingPx);
}

void TutorialGate::FocusMany(const std::vector<Engine::RectTransform*>* targets, Engine::Vector2 handOffset, float handRotation,
                             std::optional<float> paddingPx)
{
    std::vector<Engine::RectTransform*> present;
    if (targets)
        for (auto* target : *targets)
            if (target) present.push_back(target);
    // A null list, an empty one and one holding just nulls all end here.
    if (present.empty()) {
        Disable();
        return;
    }
    const float padding = paddingPx.value_or(_defaultPaddingPx);
    ShowOverlay();
    if (auto* gate = _raycastGate.Get()) {
        gate->AllowOnly(present, padding);
        gate->EnableGate(true);
    }
    // There is one hole, and it goes to the first target present; the others take touches but stay
    // under the shade. For the list null, A, B the hole is over A.
    PlaceHand(SetHole(present.front(), padding), handOffset, handRotation);
}

// Call this after focusing, since a focus call replaces the allowed list. Neither the hole nor the
// hand moves.
void TutorialGate::AllowAlso(Engine::RectTransform* target)
{
    if (auto* gate = _raycastGate.Get()) gate->AllowAlso(target);
}

// Works whatever _autoEnableOverlay says, and may be called repeatedly.
void TutorialGate::Disable()
{
    if (auto* gate = _raycastGate.Get()) {
        gate->ClearAllowed();
        gate->EnableGate(false);
    }
    if (auto* graphic = _overlayGraphic.Get()) graphic->GetGameObject()->SetActive(false);
    if (auto* canvas = _overlayCanvas.Get()) canvas->GetGameObject()->SetActive(false);
    if (auto* hand = _handRect.Get()) hand->GetGameObject()->SetActive(false);
}

Engine::Vector2 TutorialGate::SetHole(Engine::RectTransform* target, float paddingPx)
{
    if (!target || !_overlayMaterial) return {};
    const Engine::Rect rect = target->WorldRect();
    const Engine::Vector2 centre = rect.Center();
    const auto& screen = Engine::Screen::Current();
    // At least 1, so a screen size of zero does not divide by zero.
    const float width = static_cast<float>(std::max(1, screen.Width));
    const float height = static_cast<float>(std::max(1, screen.Height));
    _overlayMaterial->SetVector("_HoleCenter", {centre.x / width, centre.y / height, 0, 0});
    // The centre is a share of each screen side, but the radius is a share of the height alone. On
    // a 1920 by 1080 screen, a 200 by 100 target centred at (960, 540) with padding 12 gives
    // centre (0.5, 0.5) and radius (100 + 12) / 1080, about 0.104.
    _overlayMaterial->SetFloat("_HoleRadius", (std::max(rect.width, rect.height) / 2 + paddingPx) / height);
    return centre;
}

void TutorialGate::PlaceHand(Engine::Vector2 holeCenter, Engine::Vector2 offset, float rotation)
{
    auto* hand = _handRect.Get();
    if (!hand) return;
    auto* parentObject = hand->GetGameObject()->Parent();
    auto* parent = parentObject ? parentObject->GetComponent<Engine::RectTransform>() : nullptr;
    if (!parent) return;
    // The overlay canvas draws over the screen, so the point needs no camera.
    hand->AnchoredPosition = parent->InverseTransformPoint(holeCenter + offset);
    // Just the z angle is replaced; the tilt the hand has around x and y is kept.
    const Engine::Vector3 angles = hand->Transform().LocalRotation().EulerAngles();
    hand->Transform().SetLocalRotation(Engine::Quaternion::Euler(angles.x, angles.y, rotation));
}

} // namespace DragRacing::UI
