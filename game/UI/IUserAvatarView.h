/*
 * Displays an avatar as a border and an animated face. The face comes either from an animation
 * controller or from the fallback, and animations are started by trigger name, separately from
 * applying the controller.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/Architecture/MVP/IView.h"
#include "framework/Core/AnimationOverrideSet.h"

namespace DragRacing::UI {

class IUserAvatarView : public virtual Korrin::Architecture::MVP::IView {
public:
    virtual void SetBorder(std::int32_t borderId) = 0;
    virtual void ShowFaceFallback() = 0;
    virtual void ApplyFaceController(std::shared_ptr<AssetUtils::AnimationOverrideSet> controller) = 0;
    virtual void PlayFaceTrigger(const std::string& triggerName) = 0;
};

} // namespace DragRacing::UI
