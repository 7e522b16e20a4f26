#pragma once

#include "engine/core/Component.h"
#include "engine/render/DrawList.h"

namespace Engine {

// Something drawn over the world in screen space (a UI canvas). After the world's sprites the
// frame's draw list asks every active layer, lowest SortOrder first (ties in hierarchy order),
// to add its commands.
class ScreenDrawLayer : public Component {
public:
    virtual int SortOrder() const { return 0; }
    virtual void AddToDrawList(DrawList& list) = 0;

protected:
    ScreenDrawLayer() = default;
};

} // namespace Engine
