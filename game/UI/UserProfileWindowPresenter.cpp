/*
 * Runs the profile window. SetUserId starts a load that can be cancelled, and its result goes
 * through SetProfile, which stores _displayedProfile and fills the view. The edit, share and
 * friend actions work on that displayed profile, and RefreshActionsVisibility derives the buttons
 * from it whenever it, the local profile or the friend list changes. Initialize has to run before
 * SetUserId, because without the users service a load ends in the error state.
 */
#include "game/UI/UserProfileWindowPresenter.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "game/Cars/CarsService.h"
#include "game/UI/EditNicknamePresenter.h"
#include "game/UI/EditUserAvatarPresenter.h"
#include "game/UI/ShareUserProfilePresenter.h"
#include "game/Users/UserProfile.h"

namespace DragRacing::UI {

using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;

void UserProfileWindowPresenter::Initialize()
{
    WindowPresenter::Initialize();
    auto& locator = AppServiceLocator::Instance();
    _usersService = locator.Get<Users::IUsersService>(ServiceLocatorScope::Application);
    // The scene's presenters are initialised before the window manager registers itself.
    auto manager = locator.Get<Korrin::UI::WindowManager>(ServiceLocatorScope::Scene);
    _windowManager = manager ? manager.get() : Korrin::UI::WindowManager::Existing();
    if (_usersService) {
        // A replaced local profile takes over the display when the user id matches. The buttons
        // are refreshed even for another user's profile, because who counts as local may have
        // changed.
        _localProfileChanged = _usersService->LocalProfileChanged().SubscribeScoped([this](const std::shared_ptr<Users::UserProfile>& local) {
            if (_displayedProfile && local && _displayedProfile->UserId() == local->UserId()) {
                _displayedProfile = local;
                if (auto* view = View()) {
                    view->SetProfile(_displayedProfile);
                    view->SetContentState(true);
                }
            }
            RefreshActionsVisibility();
        });
        _friendListChanged = _usersService->FriendListChanged().SubscribeScoped([this] { RefreshActionsVisibility(); });
    }
    if (auto* view = View()) {
        view->SetLoadingState(false);
        view->SetErrorState({}, false);
        view->SetContentState(false);
        view->SetQrCodeTexture(nullptr);
        view->SetQrCodeShowState(false);
    }
    RefreshActionsVisibility();
}

void UserProfileWindowPresenter::Deinitialize()
{
    // The stop request comes first: a load that resumes later sees it and leaves the view alone,
    // although the fields below are cleared by then.
    CancelProfileLoad();
    if (auto* view = View()) {
        view->SetQrCodeTexture(nullptr);
        view->SetQrCodeShowState(false);
    }
    _localProfileChanged.Reset();
    _friendListChanged.Reset();
    _usersService.reset();
    _windowManager = nullptr;
    _displayedProfile.reset();
    WindowPresenter::Deinitialize();
}

// showUserCar is stored before the load because SetProfile reads it at the end. With false, the
// loaded profile leaves the view's car alone, which suits a caller that supplies one through
// SetCar.
void UserProfileWindowPresenter::SetUserId(std::uint64_t userId, bool showUserCar)
{
    _showUserCar = showUserCar;
    CloseError();
    StartLoadProfile(userId);
}

void UserProfileWindowPresenter::CloseError()
{
    if (auto* view = View()) {
        view->SetErrorState({}, false);
        view->SetContentState(_displayedProfile != nullptr);
    }
}

// Merely asks the load to stop. The source stays in the field until that load ends or a new one
// replaces it.
void UserProfileWindowPresenter::CancelProfileLoad()
{
    if (_loadProfileCts) _loadProfileCts->request_stop();
}

void UserProfileWindowPresenter::StartLoadProfile(std::uint64_t userId)
{
    _lastRequestedUserId = userId;
    CancelProfileLoad();
    // A new source per load also serves as its identity. If B is requested while A is in flight,
    // A's source is stopped and the field holds B's; A then shows nothing and leaves the field to
    // B.
    _loadProfileCts = std::make_shared<std::stop_source>();
    LoadProfile(userId, _loadProfileCts);
}

Engine::Async<void> UserProfileWindowPresenter::LoadProfile(std::uint64_t userId, std::shared_ptr<std::stop_source> source)
{
    // The presenter can be destroyed during the await, so the code after it goes through this
    // reference instead of the this pointer.
    Engine::Ref<UserProfileWindowPresenter> self(this);
    std::shared_ptr<Users::UserProfile> profile;
    std::string error;
    bool canceled = false;
    try {
        // The local copy keeps the service alive across the await, even if Deinitialize resets the
        // field.
        auto users = _usersService;
        if (!users) throw std::runtime_error("IUsersService is not available.");
        _displayedProfile.reset();
        if (auto* view = View()) {
            view->SetProfile(nullptr);
            view->SetLoadingState(true);
            view->SetErrorState({}, false);
            view->SetContentState(false);
        }
        RefreshActionsVisibility();
        profile = co_await users->GetProfileAsync(userId, source->get_token());
        canceled = source->stop_requested();
    } catch (const Engine::OperationCanceled&) {
        canceled = true;
    } catch (const std::exception& e) {
        error = e.what();
        // An empty error means success further down, so an exception without a message needs a
        // text.
        if (error.empty()) error = "unknown error";
    }
    UserProfileWindowPresenter* presenter = self.Get();
    if (!presenter) co_return;
    // Checked again because a load that was stopped may also end in some other exception, whose
    // error must not be shown.
    canceled = canceled || source->stop_requested();
    if (!canceled) {
        if (error.empty()) {
            presenter->SetProfile(profile);
        } else {
            Engine::Log::Warning(Engine::Format("[UserProfileWindow] Failed to load profile. userId={0} error={1}", userId, error));
            if (auto* view = presenter->View()) {
                view->SetLoadingState(false);
                view->SetContentState(false);
                view->SetErrorState(LoadFailedMessage, true);
            }
        }
    }
    if (presenter->_loadProfileCts == source) presenter->_loadProfileCts.reset();
}

void UserProfileWindowPresenter::SetProfile(const std::shared_ptr<Users::UserProfile>& profile)
{
    auto local = _usersService ? _usersService->LocalProfile() : nullptr;
    // When the loaded record has the local user's id, the service's own object is displayed. With
    // local user 7 and a fetched record for 7, _displayedProfile is the local object; for 8 it is
    // the record. A null result shows neither content nor error.
    _displayedProfile = profile && local && local != profile && local->UserId() == profile->UserId() ? local : profile;
    if (auto* view = View()) {
        view->SetProfile(_displayedProfile);
        view->SetLoadingState(false);
        view->SetErrorState({}, false);
        view->SetContentState(_displayedProfile != nullptr);
        // The car and the best time come from the loaded record, also for the live local profile.
        if (_showUserCar) view->SetCar(profile ? profile->UserProfileCarData : nullptr);
        view->SetPersonalBest(Users::RaceLength::QuarterMile, profile ? profile->GetPersonalBest(Users::RaceLength::QuarterMile) : 0);
    }
    RefreshActionsVisibility();
}

// Shows a car independently of the loaded profile. A null design or a failed car lookup leaves the
// view as it was. The car's design list is replaced by this one design before the power index is
// set.
void UserProfileWindowPresenter::SetCar(std::int32_t carEntityID, std::int32_t powerIndex, std::shared_ptr<Cars::CarDesign> carDesign)
{
    if (!carDesign) return;
    auto cars = AppServiceLocator::Instance().Get<Cars::CarsService>(ServiceLocatorScope::Application);
    auto car = cars ? cars->CreareCarData(carEntityID) : nullptr;
    if (!car) return;
    car->CarDesigns = std::make_shared<std::vector<std::shared_ptr<Cars::CarDesign>>>(std::vector<std::shared_ptr<Cars::CarDesign>>{carDesign});
    car->SetPowerIndex(powerIndex);
    if (auto* view = View()) view->SetCar(std::move(car));
}

// Compares objects first, then user ids. Two nulls count as local, so code that needs a profile
// must test for null itself.
bool UserProfileWindowPresenter::IsLocal(const std::shared_ptr<Users::UserProfile>& profile) const
{
    auto local = _usersService ? _usersService->LocalProfile() : nullptr;
    if (profile == local) return true;
    return profile && local && profile->UserId() == local->UserId();
}

std::string UserProfileWindowPresenter::DisplayedIdText() const
{
    return _displayedProfile ? std::to_string(_displayedProfile->UserId()) : std::string();
}

// RefreshActionsVisibility hides the button for other users; this check keeps the rule for calls
// that come another way.
void UserProfileWindowPresenter::EditNickname()
{
    if (!IsLocal(_displayedProfile)) {
        Engine::Log::Warning(Engine::Format("[UserProfileWindow] EditNickname ignored for non-local profile. userId={0}", DisplayedIdText()));
        return;
    }
    if (auto* manager = _windowManager.Get()) manager->Open<EditNicknamePresenter>(true);
}

void UserProfileWindowPresenter::EditAvatar()
{
    if (!IsLocal(_displayedProfile)) {
        Engine::Log::Warning(Engine::Format("[UserProfileWindow] EditAvatar ignored for non-local profile. userId={0}", DisplayedIdText()));
        return;
    }
    if (auto* manager = _windowManager.Get()) manager->Open<EditUserAvatarPresenter>(true);
}

void UserProfileWindowPresenter::ShareProfile()
{
    if (!IsLocal(_displayedProfile)) {
        Engine::Log::Warning(Engine::Format("[UserProfileWindow] ShareProfile ignored for non-local profile. userId={0}", DisplayedIdText()));
        return;
    }
    auto* manager = _windowManager.Get();
    if (!manager) {
        Engine::Log::Warning("[UserProfileWindow] ShareProfile failed because WindowManager is not available.");
        return;
    }
    auto profile = _displayedProfile ? _displayedProfile : (_usersService ? _usersService->LocalProfile() : nullptr);
    if (!profile) {
        Engine::Log::Warning("[UserProfileWindow] ShareProfile failed because no profile is available.");
        return;
    }
    if (auto* share = manager->Open<ShareUserProfilePresenter>(true)) share->SetProfile(profile);
}

void UserProfileWindowPresenter::AddToFriendList()
{
    // Null is tested first, because IsLocal can accept it and the log would then give the wrong
    // reason.
    if (!_displayedProfile) {
        Engine::Log::Warning("[UserProfileWindow] AddToFriendList ignored because no profile is displayed.");
        return;
    }
    if (IsLocal(_displayedProfile)) {
        Engine::Log::Warning(Engine::Format("[UserProfileWindow] AddToFriendList ignored for local profile. userId={0}", DisplayedIdText()));
        return;
    }
    if (!_usersService) {
        Engine::Log::Warning("[UserProfileWindow] AddToFriendList ignored because UsersService is not available.");
        RefreshActionsVisibility();
        return;
    }
    const bool added = _usersService->TryAddFriend(_displayedProfile->UserId());
    Engine::Log::Info(Engine::Format("[UserProfileWindow] AddToFriendList userId={0} added={1}", _displayedProfile->UserId(),
                                     std::string(added ? "True" : "False")));
    RefreshActionsVisibility();
}

// The counterpart of AddToFriendList: the result is just logged, and the buttons are read anew
// from the service.
void UserProfileWindowPresenter::RemoveFromFriendList()
{
    if (!_displayedProfile) {
        Engine::Log::Warning("[UserProfileWindow] RemoveFromFriendList ignored because no profile is displayed.");
        return;
    }
    if (IsLocal(_displayedProfile)) {
        Engine::Log::Warning(Engine::Format("[UserProfileWindow] RemoveFromFriendList ignored for local profile. userId={0}", DisplayedIdText()));
        return;
    }
    if (!_usersService) {
        Engine::Log::Warning("[UserProfileWindow] RemoveFromFriendList ignored because UsersService is not available.");
        RefreshActionsVisibility();
        return;
    }
    const bool removed = _usersService->TryRemoveFriend(_displayedProfile->UserId());
    Engine::Log::Info(Engine::Format("[UserProfileWindow] RemoveFromFriendList userId={0} removed={1}", _displayedProfile->UserId(),
                                     std::string(removed ? "True" : "False")));
    RefreshActionsVisibility();
}

// Derives the five buttons from the displayed profile and the service. No profile hides them all;
// the local one shows both edit buttons and share; a friend shows remove, and another user shows
// add. Without the service nobody counts as local or friend, and all five stay hidden.
void UserProfileWindowPresenter::RefreshActionsVisibility()
{
    IUserProfileWindowView* view = View();
    if (!view) return;
    const bool shown = _displayedProfile != nullptr;
    const bool local = shown && IsLocal(_displayedProfile);
    const bool isFriend = shown && !local && _usersService && _usersService->IsFriend(_displayedProfile->UserId());
    view->SetEditNicknameButtonShowState(local);
    view->SetEditAvatarButtonShowState(local);
    view->SetShareButtonShowState(local);
    view->SetAddFriendButtonShowState(shown && !local && _usersService && !isFriend);
    view->SetRemoveFriendButtonShowState(isFriend);
}

} // namespace DragRacing::UI
