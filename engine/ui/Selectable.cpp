/*
 * Turns pointer, selection and interactability changes into one state, and that state into a tint
 * on the target graphic. The event handlers only update flags and call ApplyTint, which picks a
 * target colour and starts a fade; OnUpdate advances the fade and hands the tint to the graphic.
 * Arrow keys go through Navigate, which asks for a neighbour, either set explicitly or found by
 * position on screen, and selects it through the event system.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {
Color Lerp(Color a, Color b, float t)
{
    return {Mathf::Lerp(a.r, b.r, t), Mathf::Lerp(a.g, b.g, t), Mathf::Lerp(a.b, b.b, t), Mathf::Lerp(a.a, b.a, t)};
}
Vector2 DirectionOf(MoveDirection d)
{
    switch (d) {
    case MoveDirection::Left: return Vector2::Left();
    case MoveDirection::Right: return Vector2::Right();
    case MoveDirection::Up: return Vector2::Up();
    case MoveDirection::Down: return Vector2::Down();
    }
    // A value outside the enum gives a zero direction, for which FindSelectable finds nothing, as
    // no dot product is above zero.
    return {};
}
} // namespace

void Selectable::SetInteractable(bool interactable)
{
    if (_interactable == interactable) return;
    _interactable = interactable;
    // A control that can no longer be used must not stay the current selection, but a selection
    // held by another object is left alone.
    if (!interactable) {
        if (auto* system = EventSystem::Current(); system && system->CurrentSelected() == GetGameObject())
            system->SetSelectedGameObject(nullptr);
    }
    ApplyTint(false);
}

bool Selectable::IsInteractable() const { return _interactable && CanvasGroup::InteractableAt(*GetGameObject()); }

// The order of the tests is the priority: a control both hovered and selected shows as Selected,
// and one that is not interactable shows as Disabled whatever its flags say.
Selectable::SelectionState Selectable::CurrentState() const
{
    if (!IsInteractable()) return SelectionState::Disabled;
    if (_pressCount > 0) return SelectionState::Pressed;
    if (_selected) return SelectionState::Selected;
    if (_hovered) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

Color Selectable::TargetColor() const
{
    Color c = Colors.NormalColor;
    switch (CurrentState()) {
    case SelectionState::Normal: c = Colors.NormalColor; break;
    case SelectionState::Highlighted: c = Colors.HighlightedColor; break;
    case SelectionState::Pressed: c = Colors.PressedColor; break;
    case SelectionState::Selected: c = Colors.SelectedColor; break;
    case SelectionState::Disabled: c = Colors.DisabledColor; break;
    }
    const float m = Colors.ColorMultiplier;
    // Clamped after multiplying, alpha included: 0.8 with a multiplier of 2 gives 1, not 1.6.
    return {Mathf::Clamp01(c.r * m), Mathf::Clamp01(c.g * m), Mathf::Clamp01(c.b * m), Mathf::Clamp01(c.a * m)};
}

// Sets the tint at once, or starts a fade that OnUpdate carries out. The first call is immediate
// even without instant, since there is no earlier tint to fade from. With the transition off, the
// target is white.
void Selectable::ApplyTint(bool instant)
{
    Graphic* graphic = TargetGraphic.Get();
    const Color target = TransitionMode == Transition::ColorTint ? TargetColor() : Color::White();
    if (instant || !_tintStarted || Colors.FadeDuration <= 0 || TransitionMode != Transition::ColorTint) {
        _tint = _tintFrom = _tintTo = target;
        _tintStarted = true;
        if (graphic) graphic->SetTransitionTint(_tint);
        return;
    }
    // A fade already heading for this colour goes on; restarting it at each event would keep
    // pushing its end back.
    if (target == _tintTo) return;
    // Starts from the tint now shown, so a change of state in the middle of a fade makes no jump.
    _tintFrom = _tint;
    _tintTo = target;
    _fadeStart = Time::UnscaledTime();
}

void Selectable::OnUpdate()
{
    const Color target = TransitionMode == Transition::ColorTint ? TargetColor() : Color::White();
    if (target != _tintTo) ApplyTint(false);  // a canvas group or the enabled state changed
    if (_tint != _tintTo) {
        // With a FadeDuration of 0.1, 0.05 seconds after the start gives t = 0.5. From 1 on, the
        // exact target is taken, so the comparison above ends the fade.
        const float t = Colors.FadeDuration > 0 ? static_cast<float>((Time::UnscaledTime() - _fadeStart) / Colors.FadeDuration) : 1;
        _tint = t >= 1 ? _tintTo : Lerp(_tintFrom, _tintTo, t);
    }
    if (Graphic* graphic = TargetGraphic.Get()) graphic->SetTransitionTint(_tint);
}

void Selectable::OnEnable() { ApplyTint(true); }

void Selectable::OnDisable()
{
    // The release or exit may not arrive while disabled, so press and hover are dropped here;
    // _selected is kept.
    _pressCount = 0;
    _hovered = false;
    ApplyTint(true);
}

void Selectable::Select()
{
    if (auto* system = EventSystem::Current()) system->SetSelectedGameObject(GetGameObject());
}

void Selectable::OnPointerDown(PointerEventData&)
{
    if (!IsInteractable()) return;
    // A count rather than a flag, so with two pointers down the control stays pressed until both
    // are up.
    ++_pressCount;
    if (Navigation.NavigationMode != Navigation::Mode::None) Select();
    ApplyTint(false);
}

void Selectable::OnPointerUp(PointerEventData&)
{
    // A press refused while not interactable was not counted, so its release must not take the
    // count below zero.
    if (_pressCount > 0) --_pressCount;
    ApplyTint(false);
}

void Selectable::OnPointerEnter(PointerEventData&)
{
    _hovered = true;
    ApplyTint(false);
}

void Selectable::OnPointerExit(PointerEventData&)
{
    _hovered = false;
    ApplyTint(false);
}

void Selectable::OnSelect()
{
    _selected = true;
    ApplyTint(false);
}

void Selectable::OnDeselect()
{
    _selected = false;
    ApplyTint(false);
}

void Selectable::OnMove(MoveDirection direction) { Navigate(direction); }

void Selectable::Navigate(MoveDirection direction)
{
    // A neighbour that is inactive or disabled is not skipped over: the selection then stays where
    // it is.
    if (Selectable* next = FindExplicitOrAutomatic(direction); next && next->IsActiveAndEnabled()) next->Select();
}

Selectable* Selectable::FindExplicitOrAutomatic(MoveDirection direction) const
{
    using Mode = Navigation::Mode;
    const Mode mode = Navigation.NavigationMode;
    // An explicit neighbour is returned as it is, even when none is set; there is no fallback to
    // the search by position.
    if (mode == Mode::Explicit) {
        switch (direction) {
        case MoveDirection::Left: return Navigation.SelectOnLeft.Get();
        case MoveDirection::Right: return Navigation.SelectOnRight.Get();
        case MoveDirection::Up: return Navigation.SelectOnUp.Get();
        case MoveDirection::Down: return Navigation.SelectOnDown.Get();
        }
    }
    const bool horizontal = direction == MoveDirection::Left || direction == MoveDirection::Right;
    // Horizontal mode answers only left and right, Vertical only up and down.
    if (mode == Mode::None || (mode == Mode::Horizontal && !horizontal) || (mode == Mode::Vertical && horizontal)) return nullptr;
    return FindSelectable(DirectionOf(direction));
}

Selectable* Selectable::FindSelectableOnLeft() const { return FindExplicitOrAutomatic(MoveDirection::Left); }
Selectable* Selectable::FindSelectableOnRight() const { return FindExplicitOrAutomatic(MoveDirection::Right); }
Selectable* Selectable::FindSelectableOnUp() const { return FindExplicitOrAutomatic(MoveDirection::Up); }
Selectable* Selectable::FindSelectableOnDown() const { return FindExplicitOrAutomatic(MoveDirection::Down); }

// The nearest selectable whose centre lies the given way from this one's edge, favouring
// those straight ahead.
Selectable* Selectable::FindSelectable(Vector2 direction) const
{
    const Rect own = RectTransform::FrameOf(*GetGameObject()).ScreenRect();
    // The middle of the edge facing the given way: for a control 100 wide and direction right, 50
    // to the right of its centre.
    const Vector2 from = own.Center() + Vector2::Scale(direction, own.Size() * 0.5f);
    Selectable* best = nullptr;
    float bestScore = -Mathf::Infinity;
    for (Selectable* other : Runtime::Current().FindObjectsOfType<Selectable>()) {
        if (other == this || !other->IsInteractable() || other->Navigation.NavigationMode == Navigation::Mode::None) continue;
        const Vector2 to = RectTransform::FrameOf(*other->GetGameObject()).ScreenRect().Center() - from;
        const float dot = Vector2::Dot(direction, to);
        // Drops candidates beside or behind the edge, and also a centre exactly on from, which
        // would divide by zero below.
        if (dot <= 0) continue;
        // Equals the cosine of the angle divided by the distance. Going right, a centre at (100,
        // 0) scores 0.01 and one at (100, 100) scores 0.005, so straight ahead wins.
        const float score = dot / to.SqrMagnitude();
        if (score > bestScore) {
            bestScore = score;
            best = other;
        }
    }
    return best;
}

// For the CloneTo of subclasses. Press, hover, selection and fade state belong to the original and
// are not copied.
void Selectable::CopySelectableTo(Selectable& copy) const
{
    copy.Navigation = Navigation;
    copy.TransitionMode = TransitionMode;
    copy.Colors = Colors;
    copy.TargetGraphic = TargetGraphic;
    copy._interactable = _interactable;
    copy.SetEnabled(Enabled());
}

void Selectable::RemapAfterClone(const CloneMap& map)
{
    TargetGraphic = map.Map(TargetGraphic);
    Navigation.SelectOnUp = map.Map(Navigation.SelectOnUp);
    Navigation.SelectOnDown = map.Map(Navigation.SelectOnDown);
    Navigation.SelectOnLeft = map.Map(Navigation.SelectOnLeft);
    Navigation.SelectOnRight = map.Map(Navigation.SelectOnRight);
}

} // namespace Engine
