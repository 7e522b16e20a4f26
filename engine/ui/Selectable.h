#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Navigation.h"

namespace Engine {

// Base of the controls a player presses or selects (buttons, toggles, sliders, input fields):
// interactable or not (with the canvas groups above), a state shown by tinting its target
// graphic, and its neighbours for arrow-key navigation.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
public:
    enum class Transition { None = 0, ColorTint = 1 };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    Engine::Navigation Navigation;
    Transition TransitionMode = Transition::ColorTint;
    ColorBlock Colors;
    Ref<Graphic> TargetGraphic;

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // Interactable, and no canvas group above forbids it.
    bool IsInteractable() const;
    bool IsPressed() const { return _pressCount > 0; }
    bool IsHighlighted() const { return _hovered; }
    SelectionState CurrentState() const;

    // Selects this object in the current event system.
    void Select();
    Selectable* FindSelectableOnLeft() const;
    Selectable* FindSelectableOnRight() const;
    Selectable* FindSelectableOnUp() const;
    Selectable* FindSelectableOnDown() const;

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnMove(MoveDirection direction) override;

protected:
    Selectable() = default;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void CopySelectableTo(Selectable& copy) const;
    void RemapAfterClone(const CloneMap& map) override;
    // Moves the selection the arrow's way; subclasses that use some arrows themselves call it for the others.
    void Navigate(MoveDirection direction);

private:
    Selectable* FindSelectable(Vector2 direction) const;
    Selectable* FindExplicitOrAutomatic(MoveDirection direction) const;
    Color TargetColor() const;
    void ApplyTint(bool instant);

    bool _interactable = true;
    int _pressCount = 0;
    bool _hovered = false;
    bool _selected = false;
    Color _tint = Color::White();
    Color _tintFrom = Color::White();
    Color _tintTo = Color::White();
    double _fadeStart = 0;
    bool _tintStarted = false;
};

} // namespace Engine
