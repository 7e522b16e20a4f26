#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace Korrin::UI {

// Covers (fade in) or uncovers (fade out) the screen; the callback runs when the fade is over.
class BaseFader : public Engine::Component {
public:
    using Callback = std::function<void()>;

    virtual void FadeIn(Callback callback) = 0;
    virtual void FadeOut(Callback callback) = 0;
};

} // namespace Korrin::UI
