#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Event.h"
#include "engine/core/Runtime.h"
#include "engine/core/Vector3.h"

namespace Engine {

// A fade request broadcast to the fader overlays listening on its channel, per runtime.
struct FadeEvent {
    enum class Kind { FadeIn, FadeOut }; // in covers the screen, out uncovers it

    Kind Type = Kind::FadeIn;
    float Duration = 0;
    Engine::Curve Tween;          // empty: linear
    int Channel = 0;
    bool IgnoreTimeScale = true;
    Vector3 WorldPosition;

    static Event<const FadeEvent&>& Broadcast() { return Runtime::Current().Global<Channel_>().Raised; }

private:
    struct Channel_ {
        Event<const FadeEvent&> Raised;
    };
};

} // namespace Engine
