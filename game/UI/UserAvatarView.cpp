/*
 * Shows an avatar on two images and an animator. ShowFaceFallback strips the animator and restores
 * the default sprite, while ApplyFaceController builds an engine set with ToAnimationSet and
 * starts it from the beginning; PlayFaceTrigger then fires clips on that set. The small helpers
 * depend on order: ConfigureAnimator enables the animator, and the other two do nothing on one
 * that is disabled or has no set.
 */
#include "game/UI/UserAvatarView.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "game/UI/UserAvatarCatalogs.h"

namespace DragRacing::UI {

// The default sprite is used when there is no catalog, the id is unknown (the presenter sends -1
// for no avatar) or the entry has no sprite.
void UserAvatarView::SetBorder(std::int32_t borderId)
{
    Engine::Image* image = _borderImage.Get();
    if (!image) return;
    std::shared_ptr<UserAvatarBorderDefinition> border;
    if (_borderCatalog && _borderCatalog->TryGetBorder(borderId, border) && border->BorderSprite)
        image->Sprite = border->BorderSprite;
    else
        image->Sprite = _defaultBorder;
}

void UserAvatarView::ShowFaceFallback()
{
    if (Engine::Animator* animator = _faceAnimator.Get()) {
        ConfigureAnimator(*animator);
        // Triggers are reset while the old set is still in place; after SetAnimationSet(nullptr)
        // the call would return at once.
        ResetKnownTriggers(*animator);
        animator->SetAnimationSet(nullptr);
        animator->Rebind();
        animator->Evaluate(0);
    }
    if (Engine::Image* face = _faceImage.Get()) face->Sprite = _defaultFace;
}

void UserAvatarView::ApplyFaceController(std::shared_ptr<AssetUtils::AnimationOverrideSet> controller)
{
    Engine::Animator* animator = _faceAnimator.Get();
    if (!animator || !controller) {
        ShowFaceFallback();
        return;
    }
    ConfigureAnimator(*animator);
    animator->SetAnimationSet(nullptr);
    animator->Evaluate(0);
    animator->SetAnimationSet(ToAnimationSet(*controller));
    ResetKnownTriggers(*animator);
    animator->Rebind();
    EnsureFirstLayerWeight(*animator);
    // The first frame of the new face shows at once.
    animator->Evaluate(0);
    // This step of about 0.017 s stays on the first frame, which at 1.5 frames per second lasts
    // about 0.67 s.
    animator->Evaluate(1.0f / 60.0f);
}

void UserAvatarView::PlayFaceTrigger(const std::string& triggerName)
{
    Engine::Animator* animator = _faceAnimator.Get();
    // all_of is true for an empty range, so an empty name is ignored like a blank one. isspace
    // needs the unsigned char, as negative values other than EOF are undefined for it.
    if (!animator || std::all_of(triggerName.begin(), triggerName.end(), [](unsigned char c) { return std::isspace(c); })) return;
    ConfigureAnimator(*animator);
    if (!animator->HasAnimationSet()) return;
    EnsureFirstLayerWeight(*animator);
    animator->SetTrigger(triggerName);
}

std::shared_ptr<Engine::AnimationSet> UserAvatarView::ToAnimationSet(const AssetUtils::AnimationOverrideSet& set)
{
    using Condition = Engine::AnimationSet::Condition;
    auto animation = std::make_shared<Engine::AnimationSet>();
    animation->Name = set.Name;
    Engine::AnimationSet::Layer layer;
    layer.Name = "Face";
    // The other clips return to this state as well, so a set needs a clip named Idle.
    layer.DefaultState = IdleClip;
    for (const auto& [clipName, frames] : set.Overrides) {
        Engine::AnimationClip clip;
        clip.Name = clipName;
        clip.Loop = clipName == IdleClip;
        clip.FramesPerSecond = 1.5f;
        size_t start = 0;
        // Cuts the frame list at the separator, skipping empty pieces and sprites that come back
        // null. With S as separator, "aSbb" gives "a" from 0 to 1 and "bb" from 2 to 4; start then
        // becomes 5, past the size of 4, and the loop ends.
        while (start <= frames.size()) {
            size_t end = frames.find(UserAvatarCatalogs::FrameSeparator, start);
            if (end == std::string::npos) end = frames.size();
            if (end > start)
                if (auto sprite = Engine::Assets::Current().LoadSprite(frames.substr(start, end - start), UserAvatarCatalogs::SpriteHeight))
                    clip.Frames.push_back(sprite);
            start = end + 1;
        }
        animation->Clips.push_back(std::move(clip));
        layer.States.push_back({clipName, clipName, 1});
        // Any other clip plays once on the trigger of its name, then the face goes back to idle.
        if (clipName != IdleClip) {
            layer.Transitions.push_back({"", clipName, {Condition{Condition::Kind::Trigger, clipName, 0}}, false});
            layer.Transitions.push_back({clipName, IdleClip, {}, true});
        }
    }
    animation->Layers.push_back(std::move(layer));
    return animation;
}

// Keeps animating while the game's time scale is 0.
void UserAvatarView::ConfigureAnimator(Engine::Animator& animator) const
{
    animator.SetEnabled(true);
    animator.Speed = 1;
    animator.Mode = Engine::Animator::UpdateMode::UnscaledTime;
}

void UserAvatarView::ResetKnownTriggers(Engine::Animator& animator) const
{
    if (!animator.HasAnimationSet() || !animator.IsActiveAndEnabled()) return;
    animator.ResetTrigger(SmileTrigger);
    animator.ResetTrigger(OooTrigger);
}

void UserAvatarView::EnsureFirstLayerWeight(Engine::Animator& animator) const
{
    if (!animator.HasAnimationSet() || !animator.IsActiveAndEnabled() || animator.LayerCount() < 1) return;
    if (animator.GetLayerWeight(0) < 0.999f) animator.SetLayerWeight(0, 1);
}

Engine::Component* UserAvatarView::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<UserAvatarView>();
    CopyViewTo(*copy);
    copy->_faceImage = _faceImage;
    copy->_faceAnimator = _faceAnimator;
    copy->_borderImage = _borderImage;
    copy->_borderCatalog = _borderCatalog;
    copy->_defaultFace = _defaultFace;
    copy->_defaultBorder = _defaultBorder;
    return copy;
}

// CloneTo copied references to the original's widgets; mapping points them at the clone's own. The
// catalog and sprites are shared and need no mapping.
void UserAvatarView::RemapAfterClone(const Engine::CloneMap& map)
{
    View::RemapAfterClone(map);
    _faceImage = map.Map(_faceImage);
    _faceAnimator = map.Map(_faceAnimator);
    _borderImage = map.Map(_borderImage);
}

} // namespace DragRacing::UI
