#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Navigation.h"
#include "engine/ui/Selectable.h"
#include "framework/UI/InteractableComponent.h"

namespace Korrin::UI {

// Cuts the navigation between a window's controls and switches its input-action components,
// so a covered window can't be navigated. The controls' own interactable flags stay as they are.
class InteractableGroup : public Engine::Component {
public:
    static const Engine::Navigation DefaultNavigation; // navigation off, no neighbours

    void SetInteractable(bool value);
    bool Interactable() const { return _interactable; }
    // Fills the two lists from the object's descendants, inactive ones included.
    void GetComponentsInChildren();

    // Set by the scene builder; each may be empty.
    std::vector<Engine::Ref<InteractableGroup>> NestedGroups;
    std::vector<Engine::Ref<Engine::Selectable>> _selectables;
    std::vector<Engine::Ref<InteractableComponent>> _interactables;

private:
    void Activate() { SetInteractable(true); }
    void Deactivate() { SetInteractable(false); }

    bool _interactable = false;
    std::unordered_map<const Engine::Selectable*, Engine::Navigation> _navigationCahe;
};

} // namespace Korrin::UI
