/*
 * Keeps a profile view in step with a bound profile. BindProfile subscribes to nickname, level and
 * avatar changes, then SetUserProfile paints the whole card once. Avatars are followed on two
 * levels: AvatarChanged swaps the avatar object, and that object's own Changed event reports new
 * parts.
 */
#include "game/UI/UserProfilePresenter.h"

namespace DragRacing::UI {

std::shared_ptr<Users::UserProfile> UserProfilePresenter::FallbackProfile()
{
    return std::make_shared<Users::UserProfile>(0, "Guest", std::make_shared<Users::UserAvatar>(0, 0), 0);
}

// Paints without subscribing. The binding is left as it is, so events of a bound profile still
// write to the view afterwards.
void UserProfilePresenter::SetUserProfile(const std::shared_ptr<Users::UserProfile>& profile)
{
    const auto shown = profile ? profile : FallbackProfile();
    if (IUserProfileView* view = View()) {
        view->SetAvatar(shown->Avatar());
        view->SetNickname(shown->Nickname());
        view->SetLevel(shown->Level());
    }
}

void UserProfilePresenter::BindProfile(std::shared_ptr<Users::UserProfile> profile)
{
    // A null profile passes this test even when nothing is bound, so BindProfile(nullptr) shows
    // the guest card from the start.
    if (profile == _boundProfile && profile) return;
    if (profile != _boundProfile) {
        Unbind();
        _boundProfile = std::move(profile);
        if (_boundProfile) {
            _nicknameChanged = _boundProfile->NicknameChanged.SubscribeScoped([this](const std::string&, const std::string& value) {
                if (IUserProfileView* view = View()) view->SetNickname(value);
            });
            _levelChanged = _boundProfile->LevelChanged.SubscribeScoped([this](std::int32_t, std::int32_t value) {
                if (IUserProfileView* view = View()) view->SetLevel(value);
            });
            _avatarChanged = _boundProfile->AvatarChanged.SubscribeScoped(
                [this](const std::shared_ptr<Users::UserAvatar>&, const std::shared_ptr<Users::UserAvatar>& value) { BindAvatar(value); });
            BindAvatar(_boundProfile->Avatar());
        }
    }
    SetUserProfile(_boundProfile);
}

void UserProfilePresenter::BindAvatar(std::shared_ptr<Users::UserAvatar> avatar)
{
    if (avatar == _boundAvatar) return;
    // The old subscription ends before the avatar is replaced, since its handler sends whatever
    // _boundAvatar holds.
    _avatarPartsChanged.Reset();
    _boundAvatar = std::move(avatar);
    if (_boundAvatar)
        _avatarPartsChanged = _boundAvatar->Changed.SubscribeScoped([this](Users::UserAvatar&) {
            if (IUserProfileView* view = View()) view->SetAvatar(_boundAvatar);
        });
    if (IUserProfileView* view = View()) view->SetAvatar(_boundAvatar);
}

// The view keeps what it shows; BindProfile repaints it afterwards.
void UserProfilePresenter::Unbind()
{
    _nicknameChanged.Reset();
    _levelChanged.Reset();
    _avatarChanged.Reset();
    _avatarPartsChanged.Reset();
    _boundAvatar.reset();
    _boundProfile.reset();
}

void UserProfilePresenter::Deinitialize()
{
    Unbind();
    PresenterOf::Deinitialize();
}

Engine::Component* UserProfilePresenter::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<UserProfilePresenter>();
    CopyPresenterTo(*copy);
    return copy;
}

} // namespace DragRacing::UI
