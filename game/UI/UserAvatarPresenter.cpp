/*
 * Turns the bound avatar into calls on an IUserAvatarView. BindAvatar, the avatar's Changed event
 * and Initialize lead to RefreshAvatarVisuals, which sets the border, resolves the face id in the
 * catalog and, if that face isn't loaded yet, starts the LoadFace routine. A cache reference
 * passes through two stages: the _loading fields while a load is in flight, then the _loaded
 * fields, each with its own release function. _loadVersion ties a load to the request that started
 * it.
 */
#include "game/UI/UserAvatarPresenter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/Core/AnimationSetAssetCache.h"

namespace DragRacing::UI {

using AssetUtils::AnimationSetAssetCache;

void UserAvatarPresenter::Initialize()
{
    PresenterOf::Initialize();
    RefreshAvatarVisuals();
}

void UserAvatarPresenter::Deinitialize()
{
    UnbindAvatar();
    PresenterOf::Deinitialize();
}

void UserAvatarPresenter::OnEnable()
{
    PresenterOf::OnEnable();
    // The flag stands for a refresh that came while the object was inactive. Otherwise a full
    // refresh also restarts a load that OnDisable stopped halfway.
    if (_shouldLoadOnEnable) {
        _shouldLoadOnEnable = false;
        StartFaceLoad();
    } else {
        RefreshAvatarVisuals();
    }
}

void UserAvatarPresenter::OnDisable()
{
    PresenterOf::OnDisable();
    StopFaceLoad(false); // a later start or unbind releases it
}

void UserAvatarPresenter::OnDestroy()
{
    StopFaceLoad(true);
    ReleaseLoadedController();
    PresenterOf::OnDestroy();
}

void UserAvatarPresenter::BindAvatar(std::shared_ptr<Users::UserAvatar> avatar)
{
    // Rebinding the same avatar just refreshes. A different one goes through UnbindAvatar, which
    // also drops an animation requested earlier, so call PlayAnimation after binding.
    if (avatar != _boundAvatar) {
        UnbindAvatar();
        _boundAvatar = std::move(avatar);
        if (_boundAvatar) _avatarChanged = _boundAvatar->Changed.SubscribeScoped([this](Users::UserAvatar&) { RefreshAvatarVisuals(); });
    }
    RefreshAvatarVisuals();
}

void UserAvatarPresenter::UnbindAvatar()
{
    _avatarChanged.Reset();
    _boundAvatar.reset();
    _activeDefinition.reset();
    _pendingAnimation.reset();
    _shouldLoadOnEnable = false;
    ++_loadVersion;
    StopFaceLoad(true);
    ReleaseLoadedController();
    if (IUserAvatarView* view = View()) {
        view->SetBorder(-1);
        view->ShowFaceFallback();
    }
}

void UserAvatarPresenter::PlayAnimation(UserAvatarAnimationType animationType)
{
    _pendingAnimation = animationType;
    TryPlayPendingAnimation();
}

void UserAvatarPresenter::ClearFace()
{
    ++_loadVersion;
    StopFaceLoad(true);
    ReleaseLoadedController();
    if (IUserAvatarView* view = View()) view->ShowFaceFallback();
}

void UserAvatarPresenter::RefreshAvatarVisuals()
{
    IUserAvatarView* view = View();
    if (!view) return;
    view->SetBorder(_boundAvatar ? _boundAvatar->BorderId() : -1);
    if (!_boundAvatar) {
        _activeDefinition.reset();
        _pendingAnimation.reset();
        ClearFace();
        return;
    }
    std::shared_ptr<UserAvatarAnimationDefinitionAsset> definition;
    if (!_animationCatalog || !_animationCatalog->TryResolve(_boundAvatar->FaceId(), definition) || !definition ||
        !definition->HasValidControllerReference()) {
        _activeDefinition.reset();
        ClearFace();
        return;
    }
    _activeDefinition = definition;
    if (IsSameAsset(definition.get())) {
        view->ApplyFaceController(_loadedController);
        TryPlayPendingAnimation();
    } else if (IsActiveAndEnabled() && GetGameObject()->ActiveInHierarchy()) {
        StartFaceLoad();
    } else {
        _shouldLoadOnEnable = true;
    }
}

// The routine is stopped in both cases; the argument decides whether the load's cache reference is
// given back too. Release reads the stored reference, so the field is reset after it.
void UserAvatarPresenter::StopFaceLoad(bool releaseLoadingReference)
{
    StopRoutine(_faceLoadRoutine);
    if (releaseLoadingReference && _loadingControllerReference) {
        // Stopped while the asset system was still starting, the load took no reference yet.
        if (_loadingReferenceTaken) AnimationSetAssetCache::Release(&*_loadingControllerReference);
        _loadingControllerReference.reset();
        _loadingReferenceTaken = false;
    }
}

void UserAvatarPresenter::StartFaceLoad()
{
    StopFaceLoad(true);
    if (!_activeDefinition || !_activeDefinition->HasValidControllerReference()) {
        ReleaseLoadedController();
        if (IUserAvatarView* view = View()) view->ShowFaceFallback();
        return;
    }
    const std::int32_t version = ++_loadVersion;
    if (!IsSameAsset(_activeDefinition.get())) ReleaseLoadedController();
    _loadingControllerReference = *_activeDefinition->ControllerReference();
    _loadingReferenceTaken = false;
    _faceLoadRoutine = StartRoutine(LoadFace(*_loadingControllerReference, version));
}

// The reference is taken by value: the copy lives in the coroutine frame, so the pointers given to
// the cache stay valid after _loadingControllerReference is reset.
Engine::Routine UserAvatarPresenter::LoadFace(AssetUtils::AnimationSetReference reference, std::int32_t version)
{
    std::shared_ptr<AssetUtils::AnimationOverrideSet> loaded;
    std::optional<std::string> error;
    co_await AnimationSetAssetCache::Acquire(
        &reference, [&loaded](std::shared_ptr<AssetUtils::AnimationOverrideSet> set) { loaded = std::move(set); },
        [&error](const std::exception& e) { error = e.what(); }, [this] { _loadingReferenceTaken = true; });
    // From here the acquired reference belongs to this routine. Clearing the loading fields first
    // keeps a later StopFaceLoad from releasing it a second time.
    _faceLoadRoutine = {};
    _loadingControllerReference.reset();
    _loadingReferenceTaken = false;
    // If this load has version 4 and ClearFace has since raised _loadVersion to 5, the result is
    // released and nothing reaches the view.
    if (version != _loadVersion) {
        if (loaded) AnimationSetAssetCache::Release(&reference);
        co_return;
    }
    IUserAvatarView* view = View();
    if (error) {
        Engine::Log::Warning("[UserAvatarPresenter] Failed to load avatar face animation controller. " + *error);
        if (view) view->ShowFaceFallback();
        co_return;
    }
    if (!loaded) {
        if (view) view->ShowFaceFallback();
        co_return;
    }
    // The same asset can be loaded already when OnEnable starts a load, so the older reference is
    // returned before the new one is stored.
    ReleaseLoadedController();
    _loadedControllerReference = reference;
    _loadedController = loaded;
    if (view) view->ApplyFaceController(loaded);
    TryPlayPendingAnimation();
}

void UserAvatarPresenter::ReleaseLoadedController()
{
    if (_loadedController && _loadedControllerReference) AnimationSetAssetCache::Release(&*_loadedControllerReference);
    _loadedControllerReference.reset();
    _loadedController.reset();
}

// Without a loaded face the request stays pending, and LoadFace calls this again on success. With
// no request the idle trigger is tried; an animation without a trigger is dropped.
void UserAvatarPresenter::TryPlayPendingAnimation()
{
    if (!_activeDefinition || !_loadedController) return;
    const UserAvatarAnimationType animation = _pendingAnimation.value_or(UserAvatarAnimationType::Idle);
    _pendingAnimation.reset();
    std::string trigger;
    if (IUserAvatarView* view = View())
        if (_activeDefinition->TryGetTrigger(animation, trigger)) view->PlayFaceTrigger(trigger);
}

// Compares runtime keys; a missing key on either side counts as a different asset, which leads to
// a fresh load.
bool UserAvatarPresenter::IsSameAsset(const UserAvatarAnimationDefinitionAsset* definition) const
{
    if (!definition || !_loadedControllerReference || !_loadedController) return false;
    const auto* reference = definition->ControllerReference();
    if (!reference || !reference->RuntimeKey || !_loadedControllerReference->RuntimeKey) return false;
    return *reference->RuntimeKey == *_loadedControllerReference->RuntimeKey;
}

// The copy gets the catalog but neither avatar nor loaded set, so the original's cache reference
// stays with the original.
Engine::Component* UserAvatarPresenter::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<UserAvatarPresenter>();
    CopyPresenterTo(*copy);
    copy->_animationCatalog = _animationCatalog;
    return copy;
}

} // namespace DragRacing::UI
