#pragma once

#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Engine {

// A UI animation state controller: named integer parameters and triggers that a screen sets and
// its animation follows. The animation itself listens (OnTrigger, OnRestarted) and plays on its
// own component; this only holds the state and tells of changes.
class AnimationStateController final : public Component {
public:
    Event<const std::string&> OnTrigger;
    Event<> OnRestarted; // switched off and on: the states start again

    void SetInteger(const std::string& name, int value) { _integers[name] = value; }
    int GetInteger(const std::string& name) const
    {
        auto it = _integers.find(name);
        return it == _integers.end() ? 0 : it->second;
    }
    void SetTrigger(const std::string& name)
    {
        ++_triggers[name];
        OnTrigger.Raise(name);
    }
    // How often the trigger fired since the last restart.
    int TriggerCount(const std::string& name) const
    {
        auto it = _triggers.find(name);
        return it == _triggers.end() ? 0 : it->second;
    }
    void Restart()
    {
        _triggers.clear();
        OnRestarted.Raise();
    }

private:
    std::map<std::string, int> _integers;
    std::map<std::string, int> _triggers;
};

} // namespace Engine
