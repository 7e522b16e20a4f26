/*
 * Fills a leaderboard row and opens the profile of the player on it. SetData stores the score and
 * decodes its car record once, then pushes rank, player, time, user type and car to the view.
 * OpenDetail later works from that stored score and record, so it does nothing before the first
 * SetData. The detail button is subscribed in Initialize and released in Deinitialize.
 */
#include "game/UI/Races/RaceLeaderboardEntryPresenter.h"

#include "framework/Architecture/AppServiceLocator.h"
#include "framework/UI/WindowManager.h"
#include "game/Cars/CarPackData.h"
#include "game/UI/UserProfileWindowPresenter.h"

namespace DragRacing::UI {

using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;

void RaceLeaderboardEntryPresenter::Initialize()
{
    PresenterOf::Initialize();
    _usersService = AppServiceLocator::Instance().Get<Users::IUsersService>(ServiceLocatorScope::Application);
    if (auto* view = View()) _detail = view->OnDetailClicked.SubscribeScoped([this] { OpenDetail(); });
}

void RaceLeaderboardEntryPresenter::Deinitialize()
{
    _detail.Reset();
    PresenterOf::Deinitialize();
}

void RaceLeaderboardEntryPresenter::SetData(const LeaderboardScore& row)
{
    _data = row;
    // Cleared first, so a row without car data doesn't keep the car of the score shown before.
    _car.reset();
    if (row.data) _car = Races::RaceLeaderboardData::Deserialize(*row.data);
    auto* view = View();
    if (!view) return;
    view->SetRank(row.rank);
    view->SetUserProfile(std::make_shared<Users::UserProfile>(row.player));
    // The score is in thousandths of the shown time: 12345 becomes 12.345.
    view->SetTime(static_cast<float>(static_cast<double>(row.bestScore)) / 1000.0f);
    view->SetUserType(TypeOf(row));
    // Tier D and index 0 stand when there is no record, and the tier also stays D when the
    // catalog, car or pack is missing. The view is told separately whether a record exists.
    Cars::CarTier tier = Cars::CarTier::D;
    std::int32_t powerIndex = 0;
    if (_car) {
        powerIndex = _car->PowerIndex();
        auto car = _cars ? _cars->GetCar(_car->CarEntityId()) : nullptr;
        if (car && car->CarPack) tier = car->CarPack->CarTier;
    }
    view->SetTierAndPowerIndex(_car.has_value(), tier, powerIndex);
}

RaceLeaderboardEntryPresenter::UserType RaceLeaderboardEntryPresenter::TypeOf(const LeaderboardScore& row) const
{
    if (!_usersService) return UserType::Others;
    // The local player is tested before friends, so their own row is always Me.
    if (auto local = _usersService->LocalProfile(); local && local->UserId() == row.playerId) return UserType::Me;
    return _usersService->IsFriend(row.playerId) ? UserType::Friends : UserType::Others;
}

void RaceLeaderboardEntryPresenter::OpenDetail()
{
    if (!_data) return;
    auto manager = AppServiceLocator::Instance().Get<Korrin::UI::WindowManager>(ServiceLocatorScope::Scene);
    auto* window = manager ? manager->Open<UserProfileWindowPresenter>(true) : nullptr;
    if (!window) return;
    window->CloseError();
    // True when the row has no car record or the record carries no design.
    const bool ownCar = !_car || !_car->CarDesign();
    window->SetUserId(_data->playerId, ownCar);
    if (_car) window->SetCar(_car->CarEntityId(), _car->PowerIndex(), _car->CarDesign());
}

Engine::Component* RaceLeaderboardEntryPresenter::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<RaceLeaderboardEntryPresenter>();
    CopyPresenterTo(*copy);
    // The score, car record and subscription aren't copied; the clone gets its own through SetData
    // and Initialize.
    copy->_cars = _cars;
    return copy;
}

} // namespace DragRacing::UI
