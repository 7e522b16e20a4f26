#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/feedback/AnimationClip.h"

namespace Engine {

// What an animator plays: layers of states, each state showing a clip, and the transitions
// between them on triggers, integer parameters or the end of a clip. An override set takes its
// base's layers and parameters and replaces the base's clips by name with its own (a face set
// over the shared face controller).
struct AnimationSet {
    struct Condition {
        enum class Kind { Trigger, Equals, NotEquals, Greater, Less };
        Kind Type = Kind::Trigger;
        std::string Parameter;
        int Value = 0;
    };
    struct Transition {
        std::string From;      // empty: from any state other than the target
        std::string To;
        std::vector<Condition> Conditions;
        bool AtClipEnd = false; // also waits until the state's clip has played through once
    };
    struct State {
        std::string Name;
        std::string Clip;      // none: shows nothing of its own
        float Speed = 1;
    };
    struct Layer {
        std::string Name;
        float DefaultWeight = 1;
        std::string DefaultState; // empty: the first state
        std::vector<State> States;
        std::vector<Transition> Transitions;
    };

    std::string Name;
    std::vector<Layer> Layers;
    std::map<std::string, int, std::less<>> Integers; // integer parameters and their defaults
    std::vector<AnimationClip> Clips;
    std::shared_ptr<const AnimationSet> Base;

    const std::vector<Layer>& EffectiveLayers() const { return Base ? Base->EffectiveLayers() : Layers; }
    const std::map<std::string, int, std::less<>>& EffectiveIntegers() const { return Base ? Base->EffectiveIntegers() : Integers; }
    // This set's clip of that name, else its base's.
    const AnimationClip* FindClip(std::string_view name) const
    {
        for (const AnimationClip& clip : Clips)
            if (clip.Name == name) return &clip;
        return Base ? Base->FindClip(name) : nullptr;
    }
};

} // namespace Engine
