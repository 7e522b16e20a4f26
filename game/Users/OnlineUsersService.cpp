/*
 * Holds the local player's profile, starting from a placeholder with user id 0, and swaps in the
 * backend's record once a background refresh gets it. Hydration then merges the backend's personal
 * bests with the device's, and uploads run the same hydration first so that the set they send
 * holds both. Changes inside the held profile are raised again as the service's own event, through
 * a binding that moves with the profile. Coroutines keep the service alive through
 * shared_from_this, so it must be owned by a shared_ptr. Friend changes take a separate path: they
 * alter a local set, notify and ask for a save.
 */
#include "game/Users/OnlineUsersService.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/Saves/SaveSystem.h"
#include "game/Cars/CarsService.h"
#include "game/Cars/GarageService.h"
#include "game/Users/UserProfileCustomData.h"

namespace DragRacing::Users {

namespace {

using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;
using Services::Online::OnlineService;

// Called again after awaits, so that an answer arriving after cancellation is not applied. A
// default-constructed token never reports a stop.
void CheckToken(const std::stop_token& token)
{
    if (token.stop_requested()) throw Engine::OperationCanceled();
}

// The backend's level is unsigned 64-bit; the profile keeps its low 32 bits as a signed number.
std::int32_t LowBits(std::uint64_t level) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(level)); }

std::string MessageOf(const std::exception& error) { return error.what(); }

} // namespace

OnlineUsersService::OnlineUsersService(std::shared_ptr<ILocalUserLevelProvider> levelProvider, const UsersServiceSaveData* saveData)
{
    // 2.
    _onlineService = AppServiceLocator::Instance().Get<OnlineService>(ServiceLocatorScope::Application);
    // Checked before anything is subscribed, since later methods call the client without testing
    // it first.
    if (!_onlineService)
        throw std::logic_error(
            "OnlineService is not registered in Application scope. Initialize OnlineService before UsersService.");
    if (!levelProvider) throw std::invalid_argument("levelProvider");
    _levelProvider = std::move(levelProvider);
    // 3.
    _levelChanged =
        _levelProvider->OnLocalUserLevelChanged().SubscribeScoped([this](std::int32_t level) { OnLocalUserLevelChanged(level); });
    // 4.
    if (saveData) _friendIds.insert(saveData->FriendIds.begin(), saveData->FriendIds.end());
    // 5.
    _localProfile = CreatePlaceholderProfile();
    // Any change inside the profile is raised as the service's event, so listeners can stay
    // subscribed to the service when the profile object is replaced.
    _localProfileBinding = _localProfile->Changed.SubscribeScoped([this](UserProfile&) { _localProfileChanged.Raise(_localProfile); });
}

// Negative levels become 0, as they do in the change handler: -3 gives 0.
std::int32_t OnlineUsersService::DeviceLevel() const { return std::max(0, _levelProvider->LocalUserLevel()); }

std::shared_ptr<UserProfile> OnlineUsersService::CreatePlaceholderProfile() const
{
    // User id 0 marks the placeholder; hydration tests for it to decide whether the player's
    // record must still be fetched.
    return std::make_shared<UserProfile>(0, "Guest", std::make_shared<UserAvatar>(0, 0), DeviceLevel());
}

// Only starts the refresh, so IsInitialized can be true while the placeholder is still held. Once
// it is true, further calls do nothing.
Engine::Async<void> OnlineUsersService::InitializeAsync(std::stop_token token)
{
    auto self = shared_from_this();
    if (_isInitialized) co_return;
    co_await RefreshLocalProfileAsync(token);
    _isInitialized = true;
}

Engine::Async<std::shared_ptr<UserProfile>> OnlineUsersService::RefreshLocalProfileAsync(std::stop_token token)
{
    CheckToken(token);
    // Not awaited: the refresh goes on in the background and logs its own failure.
    RunBackgroundRefresh(token);
    // This is the profile held right now, possibly still the placeholder. A record arriving later
    // is announced through LocalProfileChanged.
    return Engine::Async<std::shared_ptr<UserProfile>>::FromResult(_localProfile);
}

Engine::Async<void> OnlineUsersService::RunBackgroundRefresh(std::stop_token token)
{
    auto self = shared_from_this();
    // Nobody awaits this coroutine, so failures must end here; cancellation is dropped silently.
    try {
        co_await EnsureLocalPersonalBestHydratedAsync(token);
    } catch (const Engine::OperationCanceled&) {
    } catch (const std::exception& error) {
        if (_onlineService && _onlineService->Offline())
            Engine::Log::Info("[OnlineUsersService] Playing offline: the local profile stays on this device.");
        else
            Engine::Log::Warning("[OnlineUsersService] Failed to refresh local profile. error=" + MessageOf(error));
    }
}

// Every replacement of the local profile after construction goes through here, which keeps three
// things in step: the device level, the hydration flag and the change binding. A different user id
// clears the flag, because the merged times belonged to the former user.
void OnlineUsersService::SetLocalProfile(std::shared_ptr<UserProfile> profile, bool notify)
{
    // 1.
    if (!profile) profile = CreatePlaceholderProfile();
    // 2. The level shown for the local player is the device's, never the backend's.
    profile->SetLevel(DeviceLevel());
    // 3.
    if (!_localProfile || _localProfile->UserId() != profile->UserId()) _isLocalPersonalBestHydrated = false;
    // 4.
    if (profile == _localProfile) {
        // Same object as before: its binding is still right, so only the notification is left to
        // do.
        if (notify) _localProfileChanged.Raise(_localProfile);
        return;
    }
    // Ends the subscription to the old profile first, so that its later changes are no longer
    // announced as the local player's.
    _localProfileBinding.Reset();
    _localProfile = std::move(profile);
    _localProfileBinding = _localProfile->Changed.SubscribeScoped([this](UserProfile&) { _localProfileChanged.Raise(_localProfile); });
    if (notify) _localProfileChanged.Raise(_localProfile);
}

// Fetches what is missing in up to two requests: the player's own record if only the placeholder
// is held, then the public record with the custom data. An exception from either leaves the flag
// unset, so the next call tries again.
Engine::Async<void> OnlineUsersService::EnsureLocalPersonalBestHydratedAsync(std::stop_token token)
{
    auto self = shared_from_this();
    std::uint64_t id = 0;
    if (_localProfile->UserId() != 0) {
        // 1.
        if (_isLocalPersonalBestHydrated) co_return;
        id = _localProfile->UserId();
    } else {
        // 2.
        auto info = co_await _onlineService->PlayerGetUserInfo();
        // The wait may have outlived the request; checked before the local profile is touched.
        CheckToken(token);
        if (info) {
            auto profile = std::make_shared<UserProfile>(info->id, info->nickname, UserAvatar::FromAvatarData(info->avatarData),
                                                         LowBits(info->level));
            // Times raced before the backend answered belong to this player too: they go into
            // the merge as the device's values instead of being dropped with the placeholder.
            if (_localProfile->UserId() == 0) profile->PersonalBest = _localProfile->PersonalBest;
            // Moving from id 0 to a real id also clears the hydration flag. Listeners hear of the
            // new profile here, and again after the merge below.
            SetLocalProfile(profile, true);
            id = info->id;
        } else {
            // No info came back. If the id is still 0, the method returns below without marking
            // anything hydrated, so a later call asks again.
            id = _localProfile->UserId();
        }
    }
    // 3.
    if (id == 0) co_return;
    // 4. The player's own public record carries the custom data.
    auto record = co_await _onlineService->PlayerGetOtherUserInfo(id);
    CheckToken(token);
    // 5.
    _isLocalPersonalBestHydrated = true;
    // A missing record counts as no custom data; the merge then keeps just the device's valid
    // times.
    ApplyLocalPersonalBest(record ? record->customData : std::nullopt, id);
}

void OnlineUsersService::ApplyLocalPersonalBest(const std::optional<std::vector<std::uint8_t>>& customDataBytes,
                                                std::uint64_t expectedUserId)
{
    // 1. The local user changed meanwhile.
    if (!_localProfile || _localProfile->UserId() != expectedUserId) return;
    // 2.
    const PersonalBestTimes device = _localProfile->PersonalBest;
    // 3.
    std::optional<UserProfileCustomData> record;
    if (customDataBytes) record = UserProfileCustomData::Deserialize(*customDataBytes);
    // A reference into the same profile the device times were copied from, which is why that copy
    // has to be taken before the clear.
    auto& merged = _localProfile->PersonalBest;
    merged.clear();
    // A time that is not finite and above 0 counts as no entry, so it can't block later bests.
    if (record)
        for (const auto& [length, seconds] : record->PersonalBest)
            if (IsPersonalBestTime(seconds)) merged[length] = seconds;
    // 4. Per length the faster of the two.
    for (const auto& [length, deviceTime] : device) {
        if (!IsPersonalBestTime(deviceTime)) continue;
        auto it = merged.find(length);
        // With 12.5 from the backend, a device time of 11.9 replaces it and 13.0 does not. A
        // length found only on the device is added.
        if (it == merged.end() || deviceTime < it->second) merged[length] = deviceTime;
    }
    // 5.
    _localProfileChanged.Raise(_localProfile);
}

// Builds a fresh profile for the caller and never touches the local one. A missing record is
// thrown as an error, while missing or unreadable custom data only leaves out the car and the
// times.
Engine::Async<std::shared_ptr<UserProfile>> OnlineUsersService::GetProfileAsync(std::uint64_t userId, std::stop_token)
{
    auto self = shared_from_this();
    auto record = co_await _onlineService->PlayerGetOtherUserInfo(userId);
    if (!record) throw std::runtime_error("The backend sent no profile for user " + std::to_string(userId) + ".");
    // 1.
    auto profile = std::make_shared<UserProfile>(record->id, record->nickname, UserAvatar::FromAvatarData(record->avatarData),
                                                 LowBits(record->level));
    // 2.
    std::optional<UserProfileCustomData> data;
    if (record->customData) data = UserProfileCustomData::Deserialize(*record->customData);
    if (!data) co_return profile;
    // 3. A car this build does not know leaves the profile without a car.
    if (auto cars = AppServiceLocator::Instance().Get<Cars::CarsService>(ServiceLocatorScope::Application)) {
        if (auto car = cars->CreareCarData(data->CarEntityId)) {
            // The design list holds just the one design from the record, whatever the car data
            // came with.
            car->CarDesigns = std::make_shared<std::vector<std::shared_ptr<Cars::CarDesign>>>(
                std::vector<std::shared_ptr<Cars::CarDesign>>{data->CarDesign});
            car->SetPowerIndex(data->PowerIndex);
            profile->UserProfileCarData = std::move(car);
        }
    }
    // 4.
    profile->PersonalBest = data->PersonalBest;
    co_return profile;
}

// The local name changes only after the backend has accepted it, so a refusal or an empty response
// leaves the profile as it was.
Engine::Async<bool> OnlineUsersService::TrySetNicknameAsync(std::string nickname, std::stop_token token)
{
    auto self = shared_from_this();
    CheckToken(token);
    auto response = co_await _onlineService->PlayerSetNickname(nickname);
    CheckToken(token);
    if (!response || !response->successful) co_return false;
    _localProfile->SetNickname(nickname);
    co_return true;
}

Engine::Async<bool> OnlineUsersService::TrySetAvatarAsync(std::shared_ptr<UserAvatar> avatar, std::stop_token token)
{
    auto self = shared_from_this();
    CheckToken(token);
    try {
        // 1.
        const std::int32_t face = avatar ? avatar->FaceId() : 0;
        // Copied out before the await, so the values stored locally match those sent even if the
        // caller alters the avatar meanwhile. No avatar means face 0 and border 0.
        const std::int32_t border = avatar ? avatar->BorderId() : 0;
        const std::string text = avatar ? avatar->ToAvatarData() : UserAvatar(0, 0).ToAvatarData();
        co_await _onlineService->PlayerSetAvatarData(text);
        CheckToken(token);
        // 2. In place, so listeners bound to the avatar see the change.
        if (_localProfile) {
            if (auto held = _localProfile->Avatar()) {
                held->SetFaceId(face);
                held->SetBorderId(border);
            } else {
                _localProfile->SetAvatar(std::make_shared<UserAvatar>(face, border));
            }
        }
        // 3.
        co_return true;
    } catch (const Engine::OperationCanceled&) {
    } catch (const std::exception& error) {
        Engine::Log::Warning("[OnlineUsersService] Failed to update avatar. error=" + MessageOf(error));
    }
    co_return false;
}

// Sends the whole set of personal bests together with the selected car. Hydration has to come
// first: otherwise a device that has not yet seen the backend's times would send a set without
// them. If hydration throws, nothing is sent.
Engine::Async<bool> OnlineUsersService::TryUpdateCustomDataAsync(std::stop_token token)
{
    auto self = shared_from_this();
    CheckToken(token);
    try {
        // 1.
        co_await EnsureLocalPersonalBestHydratedAsync(token);
        CheckToken(token);
        // 2.
        auto garage = AppServiceLocator::Instance().Get<Services::GarageService>(ServiceLocatorScope::Application);
        // Caught below and logged like a failed request, so the caller just gets false.
        if (!garage) throw std::logic_error("GarageService is not registered in Application scope.");
        auto selectedCar = garage->SelectedCar();
        // 3. None without a selected car: the request then carries no custom data.
        auto blob = UserProfileCustomData::Serialize(&_localProfile->PersonalBest, selectedCar.get());
        // 4.
        co_await _onlineService->PlayerSetCustomData(std::move(blob));
        CheckToken(token);
        co_return true;
    } catch (const Engine::OperationCanceled&) {
    } catch (const std::exception& error) {
        // Offline play is expected: the upload waits for the next menu visit online.
        if (_onlineService && _onlineService->Offline())
            Engine::Log::Info("[OnlineUsersService] Playing offline: the player custom data was not sent.");
        else
            Engine::Log::Warning("[OnlineUsersService] Failed to update player custom data. error=" + MessageOf(error));
    }
    co_return false;
}

// True means that the time was stored as the new local best, whether or not the upload succeeds.
Engine::Async<bool> OnlineUsersService::TryUpdatePersonalBestAsync(RaceLength raceLength, float time)
{
    auto self = shared_from_this();
    // 1.
    if (!_localProfile) co_return false;
    // A time that is not finite and above 0 is no best; a stored one counts as no entry.
    if (!IsPersonalBestTime(time)) co_return false;
    // 2.
    auto& bests = _localProfile->PersonalBest;
    // An equal time is no improvement: with 12.5 stored, 12.5 is refused and 12.3 accepted. An
    // invalid stored value, such as 0, is overwritten.
    if (auto it = bests.find(raceLength); it != bests.end() && IsPersonalBestTime(it->second) && !(time < it->second))
        co_return false;
    // 3. Its answer is not ours: the upload logs its own failure.
    bests[raceLength] = time;
    // Do not use bests after this await: hydration may replace the profile it refers to. A time
    // stored in the placeholder is carried into the new profile by that step.
    co_await TryUpdateCustomDataAsync(std::stop_token());
    co_return true;
}

bool OnlineUsersService::TryAddFriend(std::uint64_t userId)
{
    // A duplicate gives false, with no event and no save.
    if (!_friendIds.insert(userId).second) return false;
    FriendListSaved();
    return true;
}

bool OnlineUsersService::TryRemoveFriend(std::uint64_t userId)
{
    // An id that is not in the list gives false, again without event or save.
    if (_friendIds.erase(userId) == 0) return false;
    FriendListSaved();
    return true;
}

// Runs after the set has changed, so listeners already read the new list. They are called before
// the save is requested.
void OnlineUsersService::FriendListSaved()
{
    _friendListChanged.Raise();
    Korrin::Saves::SaveSystem::Save(false);
}

void OnlineUsersService::OnLocalUserLevelChanged(std::int32_t level)
{
    // The constructor subscribes to level changes before it creates the profile, hence the test.
    if (!_localProfile) return;
    // Stored before sending, so the backend gets the level as the profile holds it, with negatives
    // already raised to 0.
    _localProfile->SetLevel(std::max(0, level));
    // Not awaited; its outcome is ignored.
    _onlineService->PlayerSetLevel(_localProfile->Level());
}

} // namespace DragRacing::Users
