#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/Core/AnimationSetReference.h"
#include "game/UI/UserAvatarAnimationType.h"

namespace DragRacing::UI {

struct AnimationTriggerBinding {
    UserAvatarAnimationType AnimationType = UserAvatarAnimationType::Idle;
    std::string TriggerName;
};

// One face: the animation set that draws it and the trigger of each animation type.
class UserAvatarAnimationDefinitionAsset {
public:
    const AssetUtils::AnimationSetReference* ControllerReference() const
    {
        return _controllerReference ? &*_controllerReference : nullptr;
    }
    bool HasValidControllerReference() const
    {
        return _controllerReference && _controllerReference->RuntimeKey && !_controllerReference->RuntimeKey->empty();
    }
    // The first binding of the type: its name trimmed, and whether that is not empty.
    bool TryGetTrigger(UserAvatarAnimationType animationType, std::string& triggerName) const;

    // Content values.
    std::optional<AssetUtils::AnimationSetReference> _controllerReference;
    std::vector<AnimationTriggerBinding> _triggerBindings;
};

} // namespace DragRacing::UI
