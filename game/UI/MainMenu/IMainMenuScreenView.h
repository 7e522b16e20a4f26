#pragma once

namespace DragRacing::UI {

// The hub window's view adds nothing to the framework's view.
class IMainMenuScreenView {
public:
    virtual ~IMainMenuScreenView() = default;
};

} // namespace DragRacing::UI
