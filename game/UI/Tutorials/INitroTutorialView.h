#pragma once

namespace DragRacing::UI::Tutorials {

// The nitro hint: shown and hidden, nothing else.
class INitroTutorialView {
public:
    virtual ~INitroTutorialView() = default;
};

} // namespace DragRacing::UI::Tutorials
