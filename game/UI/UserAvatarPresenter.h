#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/Routine.h"
#include "engine/core/ScopedSubscription.h"
#include "framework/Architecture/MVP/PresenterOf.h"
#include "framework/Core/AnimationOverrideSet.h"
#include "framework/Core/AnimationSetReference.h"
#include "game/UI/IUserAvatarView.h"
#include "game/UI/UserAvatarAnimationCatalogAsset.h"
#include "game/Users/UserAvatar.h"

namespace DragRacing::UI {

// The avatar widget: follows a bound avatar, shows its border at once and loads its face's
// animation set through the shared cache. Every acquisition is matched by one release; a load
// that finishes after the avatar changed is dropped.
class UserAvatarPresenter : public Korrin::Architecture::MVP::PresenterOf<IUserAvatarView> {
public:
    void SetAvatar(std::shared_ptr<Users::UserAvatar> avatar) { BindAvatar(std::move(avatar)); }
    void BindAvatar(std::shared_ptr<Users::UserAvatar> avatar);
    void UnbindAvatar();
    // For controls and animation events: plays now, or once the face has arrived.
    void PlayAnimation(UserAvatarAnimationType animationType);

    const std::shared_ptr<Users::UserAvatar>& BoundAvatar() const { return _boundAvatar; }
    const std::shared_ptr<AssetUtils::AnimationOverrideSet>& LoadedController() const { return _loadedController; }
    bool IsLoading() const { return _faceLoadRoutine.IsRunning(); }

    // Set by the scene builder.
    std::shared_ptr<UserAvatarAnimationCatalogAsset> _animationCatalog;

protected:
    void Initialize() override;
    void Deinitialize() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;

private:
    void RefreshAvatarVisuals();
    void StopFaceLoad(bool releaseLoadingReference);
    void StartFaceLoad();
    Engine::Routine LoadFace(AssetUtils::AnimationSetReference reference, std::int32_t version);
    void ReleaseLoadedController();
    void TryPlayPendingAnimation();
    bool IsSameAsset(const UserAvatarAnimationDefinitionAsset* definition) const;
    void ClearFace();

    std::shared_ptr<Users::UserAvatar> _boundAvatar;
    std::shared_ptr<UserAvatarAnimationDefinitionAsset> _activeDefinition;
    std::optional<UserAvatarAnimationType> _pendingAnimation;
    Engine::RoutineHandle _faceLoadRoutine;
    std::optional<AssetUtils::AnimationSetReference> _loadingControllerReference;
    bool _loadingReferenceTaken = false; // the cache holds a reference for the load in flight
    bool _shouldLoadOnEnable = false;
    std::int32_t _loadVersion = 0;
    std::optional<AssetUtils::AnimationSetReference> _loadedControllerReference;
    std::shared_ptr<AssetUtils::AnimationOverrideSet> _loadedController;
    Engine::ScopedSubscription _avatarChanged;
};

} // namespace DragRacing::UI
