/*
 * Holds references to its member toggles and switches the others off when one reports itself on.
 * Toggles add and remove themselves, and Toggle::Set calls back here both to ask which are on and
 * to announce a change. Switching a toggle off from here goes through that same Set, so
 * AllowSwitchOff is raised for the duration and then put back.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"

namespace Engine {

void ToggleGroup::RegisterToggle(Toggle* toggle)
{
    if (!toggle) return;
    for (const auto& t : _toggles)
        if (t.Get() == toggle) return;
    _toggles.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle)
{
    // Entries whose toggle no longer exists are dropped in the same pass.
    std::erase_if(_toggles, [&](const Ref<Toggle>& t) { return !t || t.Get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify)
{
    const auto toggles = _toggles;  // switching others off may change the list
    for (const auto& t : toggles) {
        Toggle* other = t.Get();
        if (!other || other == toggle || !other->IsOn()) continue;
        const bool allow = AllowSwitchOff;
        AllowSwitchOff = true;
        if (notify) other->SetIsOn(false);
        else other->SetIsOnWithoutNotify(false);
        AllowSwitchOff = allow;
    }
}

bool ToggleGroup::AnyTogglesOn() const
{
    return std::any_of(_toggles.begin(), _toggles.end(), [](const Ref<Toggle>& t) { return t && t->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const
{
    std::vector<Toggle*> on;
    for (const auto& t : _toggles)
        if (t && t->IsOn()) on.push_back(t.Get());
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool notify)
{
    const bool allow = AllowSwitchOff;
    // Without this the last toggle still on would refuse to go off in Toggle::Set.
    AllowSwitchOff = true;
    for (const auto& t : std::vector<Ref<Toggle>>(_toggles)) {
        if (!t) continue;
        if (notify) t->SetIsOn(false);
        else t->SetIsOnWithoutNotify(false);
    }
    AllowSwitchOff = allow;
}

Component* ToggleGroup::CloneTo(GameObject& clone) const
{
    auto* copy = clone.AddComponent<ToggleGroup>();
    copy->AllowSwitchOff = AllowSwitchOff;
    // The member list is not copied: a cloned toggle registers itself in its own RemapAfterClone.
    return copy;
}

} // namespace Engine
