/*
 * Lets a presenter hand a view the nitro progress to draw.
 */
#pragma once

namespace DragRacing::UI {

class INitroView {
public:
    virtual ~INitroView() = default;
    virtual void SetProgress(float progress) = 0;
};

} // namespace DragRacing::UI
