#pragma once

namespace DragRacing::UI {

// The controls window's view: it only shows the draggable controls and the reset button.
class IControllsView {
public:
    virtual ~IControllsView() = default;
};

} // namespace DragRacing::UI
