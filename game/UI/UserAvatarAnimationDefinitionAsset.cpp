/*
 * Finds the animation trigger name bound to an animation type.
 */
#include "game/UI/UserAvatarAnimationDefinitionAsset.h"

namespace DragRacing::UI {

bool UserAvatarAnimationDefinitionAsset::TryGetTrigger(UserAvatarAnimationType animationType, std::string& triggerName) const
{
    for (const auto& binding : _triggerBindings) {
        if (binding.AnimationType != animationType) continue;
        const auto& name = binding.TriggerName;
        const auto first = name.find_first_not_of(" \t\r\n\f\v");
        // " Smile " has its first letter at 1 and last at 5, giving length 5.
        triggerName = first == std::string::npos ? std::string() : name.substr(first, name.find_last_not_of(" \t\r\n\f\v") - first + 1);
        // A blank first binding ends the search; later ones are not tried.
        return !triggerName.empty();
    }
    triggerName.clear();
    return false;
}

} // namespace DragRacing::UI
