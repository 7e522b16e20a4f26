#pragma once

namespace Korrin::RPG::Animations {

struct AnimationConstats {
    // The animation event that ends a custom action.
    static constexpr const char* ANIMATION_DONE = "ANIMATION_DONE";
};

} // namespace Korrin::RPG::Animations
