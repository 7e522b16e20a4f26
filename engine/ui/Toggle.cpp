/*
 * Keeps one on/off state in step with a graphic, an event and an optional group. Clicks, submits
 * and both setters end in Set, which lets the group refuse, stores the state, shows it, has the
 * group switch the others off and raises the event last. Registration with the group follows
 * SetGroup and ends in OnDestroy.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ToggleGroup.h"

namespace Engine {

void Toggle::SetIsOn(bool on) { Set(on, true); }

void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify)
{
    if (_isOn == on) return;
    ToggleGroup* group = _group.Get();
    // The last toggle on in a group that must keep one stays on.
    if (!on && group && !group->AllowSwitchOff && IsActiveAndEnabled()) {
        bool otherOn = false;
        for (Toggle* t : group->ActiveToggles()) otherOn = otherOn || t != this;
        if (!otherOn) return;
    }
    // Stored before the group is told, so handlers run by the other toggles going off already see
    // this one on. With A on and B clicked, A reports false first, then B reports true.
    _isOn = on;
    ShowGraphic();
    if (on && group && IsActiveAndEnabled()) group->NotifyToggleOn(this, notify);
    if (notify) OnValueChanged.Raise(on);
}

void Toggle::ShowGraphic()
{
    if (Graphic* graphic = CheckGraphic.Get()) graphic->SetEnabled(_isOn);
}

void Toggle::SetGroup(ToggleGroup* group)
{
    if (ToggleGroup* old = _group.Get()) old->UnregisterToggle(this);
    _group = group;
    if (group) {
        group->RegisterToggle(this);
        // Joining while on counts as being switched on, so the group's other toggles go off, with
        // their events.
        if (_isOn && IsActiveAndEnabled()) group->NotifyToggleOn(this);
    }
}

void Toggle::Flip()
{
    if (IsActiveAndEnabled() && IsInteractable()) SetIsOn(!_isOn);
}

void Toggle::OnPointerClick(PointerEventData&) { Flip(); }

void Toggle::OnSubmit() { Flip(); }

void Toggle::OnEnable()
{
    Selectable::OnEnable();
    ShowGraphic();
}

void Toggle::OnDestroy()
{
    if (ToggleGroup* group = _group.Get()) group->UnregisterToggle(this);
}

Component* Toggle::CloneTo(GameObject& clone) const
{
    auto* copy = clone.AddComponent<Toggle>();
    CopySelectableTo(*copy);
    copy->CheckGraphic = CheckGraphic;
    copy->_isOn = _isOn;
    copy->_group = _group;
    return copy;
}

void Toggle::RemapAfterClone(const CloneMap& map)
{
    Selectable::RemapAfterClone(map);
    CheckGraphic = map.Map(CheckGraphic);
    ToggleGroup* group = map.Map(_group.Get());
    // CloneTo copied the reference without registering, so it is cleared first; SetGroup then only
    // registers the clone with the mapped group.
    _group = nullptr;
    SetGroup(group);
}

} // namespace Engine
