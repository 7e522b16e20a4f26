#pragma once

#include <string>

namespace DragRacing::UI {

// Marks a control the layout binder places: its id names its entry in the layout profile.
class IControlIdProvider {
public:
    virtual ~IControlIdProvider() = default;
    virtual std::string ControlId() const = 0;
};

} // namespace DragRacing::UI
