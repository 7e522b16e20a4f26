#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/feedback/Animator.h"
#include "framework/Architecture/MVP/View.h"
#include "game/UI/IUserAvatarView.h"
#include "game/UI/UserAvatarBorderCatalogAsset.h"

namespace DragRacing::UI {

// Draws an avatar: the border's sprite, and the face animated by its animation set (the
// default face while there is none).
class UserAvatarView : public Korrin::Architecture::MVP::View, public IUserAvatarView {
public:
    static constexpr const char* SmileTrigger = "Smile";
    static constexpr const char* OooTrigger = "Ooo";

    void SetBorder(std::int32_t borderId) override;
    void ShowFaceFallback() override;
    void ApplyFaceController(std::shared_ptr<AssetUtils::AnimationOverrideSet> controller) override;
    void PlayFaceTrigger(const std::string& triggerName) override;

    static constexpr const char* IdleClip = "Idle";

    // The engine's form of an animation set: each clip's frames as sprites; idle loops, any other
    // clip plays once on the trigger of its name.
    static std::shared_ptr<Engine::AnimationSet> ToAnimationSet(const AssetUtils::AnimationOverrideSet& set);

    // Set by the scene builder; each may be empty.
    Engine::Ref<Engine::Image> _faceImage;
    Engine::Ref<Engine::Animator> _faceAnimator;
    Engine::Ref<Engine::Image> _borderImage;
    std::shared_ptr<UserAvatarBorderCatalogAsset> _borderCatalog;
    std::shared_ptr<Engine::Sprite> _defaultFace;
    std::shared_ptr<Engine::Sprite> _defaultBorder;

protected:
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;
    void RemapAfterClone(const Engine::CloneMap& map) override;

private:
    void ConfigureAnimator(Engine::Animator& animator) const;
    void ResetKnownTriggers(Engine::Animator& animator) const;
    void EnsureFirstLayerWeight(Engine::Animator& animator) const;
};

} // namespace DragRacing::UI
