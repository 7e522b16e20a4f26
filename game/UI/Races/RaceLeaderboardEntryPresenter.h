#pragma once

#include <memory>
#include <optional>

#include "engine/core/ScopedSubscription.h"
#include "framework/Architecture/MVP/PresenterOf.h"
#include "game/Cars/ICarCatalog.h"
#include "game/Races/RaceLeaderboardData.h"
#include "game/Services/Online/LeaderboardGetTopResponse.h"
#include "game/UI/Races/IRaceLeaderboardEntryView.h"
#include "game/Users/IUsersService.h"

namespace DragRacing::UI {

// A leaderboard row: whose it is, the time, the car behind it; its button opens that player's
// profile with the car.
class RaceLeaderboardEntryPresenter : public Korrin::Architecture::MVP::PresenterOf<IRaceLeaderboardEntryView> {
public:
    using UserType = RaceLeaderboardUserType;
    using LeaderboardScore = Services::Online::DTO::LeaderboardGetTopResponse::LeaderboardScore;

    void SetData(const LeaderboardScore& row);
    void OpenDetail();
    const std::optional<LeaderboardScore>& Data() const { return _data; }

    // Set by the scene builder: the game's car models, for the tier of a row's car.
    std::shared_ptr<const Cars::ICarCatalog> _cars;

protected:
    void Initialize() override;
    void Deinitialize() override;
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;

private:
    UserType TypeOf(const LeaderboardScore& row) const;

    std::shared_ptr<Users::IUsersService> _usersService;
    std::optional<LeaderboardScore> _data;
    std::optional<Races::RaceLeaderboardData> _car; // the row's car record, read once per row
    Engine::ScopedSubscription _detail;
};

} // namespace DragRacing::UI
