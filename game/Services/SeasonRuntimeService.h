#pragma once

#include <map>
#include <memory>
#include <string>
#include <optional>

#include "engine/core/IDisposable.h"
#include "engine/core/ScopedSubscription.h"
#include "framework/Core/ITimeService.h"
#include "framework/RPG/AccountActor.h"
#include "game/RewardSystems/ISeasonRuntimeService.h"
#include "game/RewardSystems/Season.h"
#include "game/RewardSystems/SeasonRewardStorage.h"
#include "game/Services/ZorvaneRemoteConfig.h"

namespace DragRacing::Services {

// Turns the remote "Season" section into the current season, falling back to the saved season
// while the configuration has not been fetched. The season record it keeps follows the live
// season: a season that goes and comes back in one run resumes where it was, and while no
// season is current the save keeps the last season's record instead of an empty one.
class SeasonRuntimeService final : public RewardSystems::ISeasonRuntimeService, public Engine::IDisposable {
public:
    // Throws std::invalid_argument naming the missing dependency.
    SeasonRuntimeService(std::shared_ptr<ZorvaneRemoteConfig> remoteConfigService,
                         std::shared_ptr<RewardSystems::SeasonRewardStorage> rewardStorage, const RewardSystems::SeasonSaveData* sharedSave,
                         Korrin::RPG::AccountActor* accountActor, std::shared_ptr<Korrin::Core::ITimeService> timeService);
    ~SeasonRuntimeService() override;

    std::shared_ptr<RewardSystems::Season> CurrentSeason() const override { return _currentSeason; }
    bool HasActiveSeason() const override { return _currentSeason && _currentSeason->IsActive(); }
    Engine::Event<std::shared_ptr<RewardSystems::Season>>& CurrentSeasonChanged() override { return _currentSeasonChanged; }
    bool IsCurrentSeasonPack(const Cars::CarPackData* pack) const override;

    void RebuildCurrentSeason();
    // The current season's record, else the last one known (the start-up save's or the last
    // live season's); none when there never was one.
    std::optional<RewardSystems::SeasonSaveData> GetSaveData() const;
    void Dispose() override;

    static bool IsValid(const RewardSystems::SeasonConfigData* config);

private:
    void ReplaceCurrentSeason(std::shared_ptr<RewardSystems::Season> season);
    void Remember(RewardSystems::SeasonSaveData record);

    std::shared_ptr<ZorvaneRemoteConfig> _remoteConfigService;
    std::shared_ptr<RewardSystems::SeasonRewardStorage> _rewardStorage;
    std::optional<RewardSystems::SeasonSaveData> _seasonRecord;          // the start-up save's, then the last season's
    std::map<std::string, RewardSystems::SeasonSaveData> _liveRecords; // seasons replaced in this run, by id
    Engine::Ref<Korrin::RPG::AccountActor> _accountActor;
    std::shared_ptr<Korrin::Core::ITimeService> _timeService;
    std::shared_ptr<RewardSystems::Season> _currentSeason;
    Engine::Event<std::shared_ptr<RewardSystems::Season>> _currentSeasonChanged;
    Engine::ScopedSubscription _sectionChanged;
};

} // namespace DragRacing::Services
