#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {

class Toggle;

// At most one of its toggles is on; without AllowSwitchOff the one that is on stays on when
// clicked again.
class ToggleGroup final : public Component {
public:
    bool AllowSwitchOff = false;

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // The toggle was switched on: every other one goes off.
    void NotifyToggleOn(Toggle* toggle, bool notify = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);

protected:
    Component* CloneTo(GameObject& clone) const override;

private:
    std::vector<Ref<Toggle>> _toggles;
};

} // namespace Engine
