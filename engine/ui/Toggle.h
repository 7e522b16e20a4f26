#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class ToggleGroup;

// An on/off control: a click or submit flips it (a group may keep it on), its Graphic shows
// while it is on, and OnValueChanged reports each real change.
class Toggle final : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Event<bool> OnValueChanged;
    Ref<Graphic> CheckGraphic;  // shown while on

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    ToggleGroup* Group() const { return _group.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit() override;

protected:
    void OnEnable() override;
    void OnDestroy() override;
    Component* CloneTo(GameObject& clone) const override;
    void RemapAfterClone(const CloneMap& map) override;

private:
    void Set(bool on, bool notify);
    void Flip();
    void ShowGraphic();

    bool _isOn = false;
    Ref<ToggleGroup> _group;
};

} // namespace Engine
