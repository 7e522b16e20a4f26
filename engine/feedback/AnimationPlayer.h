#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/feedback/ClipTransition.h"

namespace Engine {

// The stand-in for a skeletal animation player: no bones are moved. It remembers the clip it
// plays and that clip's time, the animator's root-motion switch and every call made on it (Calls),
// and fires the named animation events a test or a scene scripts through FireEvent.
class AnimationPlayer final : public Component {
public:
    // The playing clip and its time; a looping clip's time is kept within one length, so a state
    // played for hours keeps full float precision.
    class State {
    public:
        const ClipTransition& Clip() const { return _clip; }
        float Time() const { return _time; }
        void SetTime(float time);

    private:
        friend class AnimationPlayer;
        ClipTransition _clip;
        float _time = 0;
    };

    // Starts the clip from its beginning unless it is already playing; its state either way.
    State& Play(const ClipTransition& transition);
    const State* Playing() const { return _playing ? &_state : nullptr; }

    bool ApplyRootMotion() const { return _applyRootMotion; }
    void SetApplyRootMotion(bool apply);

    // Raises OnAnimationEvent with the name, as a clip reaching a marked frame would.
    void FireEvent(const std::string& name);

    Event<std::string> OnAnimationEvent;
    std::vector<std::string> Calls;

protected:
    Component* CloneTo(GameObject& clone) const override;

private:
    State _state;
    bool _playing = false;
    bool _applyRootMotion = false;
};

} // namespace Engine
