#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Korrin::UI {

// Extra insets (pixels) a safe area takes off the screen's safe area, e.g. for a banner.
class SafeAreaOffsetProvider : public Engine::Component {
public:
    struct Insets {
        int left = 0;
        int right = 0;
        int top = 0;
        int bottom = 0;
    };

    Insets Offset;
    Engine::Event<> OnChanged;

    // Called by whoever changed Offset.
    void NotifyChange() { OnChanged.Raise(); }
};

} // namespace Korrin::UI
