/*
 * Turning the group off saves each selectable's navigation and replaces it with none; turning it
 * on puts the saved one back. Interactable components and nested groups just receive the same
 * value. SetInteractable works on the stored lists, so a control added after
 * GetComponentsInChildren last ran is missed until it runs again.
 */
#include "framework/UI/InteractableGroup.h"

#include "engine/core/GameObject.h"

namespace Korrin::UI {

const Engine::Navigation InteractableGroup::DefaultNavigation = [] {
    Engine::Navigation navigation;
    navigation.NavigationMode = Engine::Navigation::Mode::None;
    return navigation;
}();

void InteractableGroup::SetInteractable(bool value)
{
    for (auto& ref : _selectables) {
        Engine::Selectable* selectable = ref.Get();
        if (!selectable) continue;
        if (!value) {
            // Switched off twice: the second call stores the cleared navigation, as the first did
            // not; only a real switch-off records what to restore.
            if (_interactable || !_navigationCahe.contains(selectable)) _navigationCahe[selectable] = selectable->Navigation;
            selectable->Navigation = DefaultNavigation;
        } else if (auto it = _navigationCahe.find(selectable); it != _navigationCahe.end()) {
            // A selectable with no saved entry was never switched off here, so it keeps its
            // navigation.
            selectable->Navigation = it->second;
        }
    }
    for (auto& ref : _interactables)
        if (InteractableComponent* component = ref.Get()) component->SetInteractable(value);
    // Set after the first loop, which reads the old value to tell a real switch-off from a repeat.
    _interactable = value;
    for (auto& ref : NestedGroups)
        if (InteractableGroup* group = ref.Get()) group->SetInteractable(value);
}

void InteractableGroup::GetComponentsInChildren()
{
    // Emptied first, so that gathering again doesn't list a control twice.
    _selectables.clear();
    _interactables.clear();
    // Starting from the children leaves out components on the group's own object.
    for (Engine::GameObject* child : GetGameObject()->Children()) {
        for (auto* s : child->GetComponentsInChildren<Engine::Selectable>(true)) _selectables.emplace_back(s);
        for (auto* c : child->GetComponentsInChildren<InteractableComponent>(true)) _interactables.emplace_back(c);
    }
}

} // namespace Korrin::UI
