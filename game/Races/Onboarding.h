#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "framework/Architecture/SingletonComponent.h"
#include "framework/Core/LoadScene.h"
#include "framework/RPG/ItemEntity.h"
#include "framework/RPG/RPGTagEntity.h"
#include "game/Races/RaceData.h"

namespace DragRacing {

// Where a new player stands in the onboarding, asked by the menu and the race screens. It keeps
// nothing of its own: every answer is read from the account and the registered race session
// when asked, and is false when the account or the part it needs is missing.
class Onboarding final : public Korrin::Architecture::SingletonComponent<Onboarding> {
public:
    static constexpr int DCampaignRacesCount = 7;
    static constexpr int DTournamentRacesCount = 25;
    static constexpr float CClassCarCoins = 70000; // more than this is needed

    // The registered race session runs the onboarding's first race (only a real race counts:
    // a quick race or an onboarding without a first race never does).
    bool IsFirstRace() const;
    bool IsFirstTournamentRace() const;
    bool IsShiftTutorialRequired() const;
    bool FirstCampaignRaceIsDone() const;
    bool FirstTournamentRaceIsDone() const;
    bool DCampaignIsDone() const;
    bool DTournamentIsDone() const;
    bool IsFirstRaceDone() const;
    void SetFirstRaceDone();
    bool BuyCClassCarIsRecomended() const;
    const std::shared_ptr<Korrin::RPG::RPGTagEntity>& BuyCClassCarShowed() const { return _buyCClassCarShowed; }
    bool FirstCarWithoutNitro() const;
    // The first race with the selected car, without fuel or ticket checks; nothing without a garage.
    void StartFirstRace();

    // Set by the scene builder.
    Engine::Ref<Korrin::Core::LoadScene> _loadGameScene;
    std::shared_ptr<Races::RaceData> _firstRace;
    std::shared_ptr<Races::RaceData> _firstTournamentRace;
    std::shared_ptr<Korrin::RPG::RPGTagEntity> _firstRaceDoneTag;
    std::shared_ptr<Korrin::RPG::Items::ItemEntity> _coins;
    std::shared_ptr<Korrin::RPG::RPGTagEntity> _buyCClassCarShowed;

    // Account attributes of the two onboarding counters.
    static constexpr std::int32_t CampaignCounterID = 77;
    static constexpr std::int32_t TournamentCounterID = 76;

private:
    bool IsSessionRace(const std::shared_ptr<Races::RaceData>& race) const;
    float Counter(std::int32_t id) const;
};

} // namespace DragRacing
