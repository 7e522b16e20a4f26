/*
 * Decides which season is current from two sources, the remote section and the saved record, and
 * decides again when that section changes. RebuildCurrentSeason picks the source, builds a Season
 * and hands it to ReplaceCurrentSeason, the one place that swaps the object and raises the change
 * event. Before a season goes, its live record is put in _liveRecords and _seasonRecord, where a
 * later rebuild or GetSaveData finds it.
 */
#include "game/Services/SeasonRuntimeService.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "game/RewardSystems/RewardSystemTier.h"

namespace DragRacing::Services {

using RewardSystems::Season;
using RewardSystems::SeasonConfigData;

SeasonRuntimeService::SeasonRuntimeService(std::shared_ptr<ZorvaneRemoteConfig> remoteConfigService,
                                           std::shared_ptr<RewardSystems::SeasonRewardStorage> rewardStorage,
                                           const RewardSystems::SeasonSaveData* sharedSave, Korrin::RPG::AccountActor* accountActor,
                                           std::shared_ptr<Korrin::Core::ITimeService> timeService)
    : _remoteConfigService(std::move(remoteConfigService)),
      _rewardStorage(std::move(rewardStorage)),
      _accountActor(accountActor),
      _timeService(std::move(timeService))
{
    // The members are tested because the shared pointers were moved out of the parameters, which
    // are null by now.
    if (!_remoteConfigService) throw std::invalid_argument("remoteConfigService");
    if (!_rewardStorage) throw std::invalid_argument("rewardStorage");
    if (!accountActor) throw std::invalid_argument("accountActor");
    if (!_timeService) throw std::invalid_argument("timeService");
    if (sharedSave) _seasonRecord = *sharedSave;
    _sectionChanged = _remoteConfigService->Season().Changed().SubscribeScoped(
        [this](const ZorvaneRemoteConfig::Section<SeasonConfigData>::ValuePtr&, const ZorvaneRemoteConfig::Section<SeasonConfigData>::ValuePtr&) {
            RebuildCurrentSeason();
        });
    // The subscription reports only later changes, so the values already cached need this first
    // build.
    RebuildCurrentSeason();
}

SeasonRuntimeService::~SeasonRuntimeService() { Dispose(); }

void SeasonRuntimeService::Dispose()
{
    // The subscription goes first, so no config change can bring a season back. The season's
    // record is still remembered, and GetSaveData answers from it afterwards.
    _sectionChanged = {};
    ReplaceCurrentSeason(nullptr);
}

bool SeasonRuntimeService::IsValid(const SeasonConfigData* config)
{
    if (!config || !config->SeasonId) return false;
    const auto& id = *config->SeasonId;
    // An empty id is refused too, since all_of is true for an empty range. The unsigned char keeps
    // bytes above 127 from reaching isspace as negative values, which is undefined.
    if (std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isspace(c) != 0; })) return false;
    // A window must have some length: equal start and end are refused.
    return Season::ToUtc(config->EndUtc).Ticks() > Season::ToUtc(config->StartUtc).Ticks();
}

void SeasonRuntimeService::RebuildCurrentSeason()
{
    auto& section = _remoteConfigService->Season();
    const auto remote = section.HasValue() ? section.Value() : nullptr;
    std::optional<SeasonConfigData> saved;
    if (_seasonRecord && _seasonRecord->StartUtcTicks > 0 && _seasonRecord->EndUtcTicks > 0) {
        const auto clamp = [](std::int64_t ticks) {
            // Only the upper end needs a limit; zero and negative ticks were ruled out by the
            // check above.
            return Engine::DateTime(std::min(ticks, Engine::DateTime::MaxValue().Ticks()), Engine::DateTimeKind::Utc);
        };
        saved = SeasonConfigData{_seasonRecord->SeasonId, _seasonRecord->RewardStorageId, clamp(_seasonRecord->StartUtcTicks),
                                 clamp(_seasonRecord->EndUtcTicks)};
    }
    const SeasonConfigData* resolved = nullptr;
    // A valid remote season wins. The saved one stands in only until a fetch succeeds and only
    // before its end; after a successful fetch, no valid remote season means no season.
    if (IsValid(remote.get())) {
        resolved = remote.get();
    } else if (saved && IsValid(&*saved) && _remoteConfigService->LastStatus() != Engine::ConfigRequestStatus::Success &&
               Season::ToUtc(_timeService->GetCurrentTime()).Ticks() < saved->EndUtc.Ticks()) {
        resolved = &*saved;
    }
    if (!resolved) {
        ReplaceCurrentSeason(nullptr);
        return;
    }
    auto data = _rewardStorage->GetRewardsById(resolved->RewardStorageId);
    if (!data) {
        ReplaceCurrentSeason(nullptr);
        return;
    }
    // An unchanged season keeps its object, so its live state stays and no listener is told.
    if (_currentSeason && _currentSeason->SeasonId() == resolved->SeasonId.value_or(std::string()) &&
        _currentSeason->RewardStorageId() == resolved->RewardStorageId && _currentSeason->StartUtc() == Season::ToUtc(resolved->StartUtc) &&
        _currentSeason->EndUtc() == Season::ToUtc(resolved->EndUtc))
        return;
    // The old season's live state is kept first, so a season that changes only its window, or
    // comes back later in this run, resumes where it was.
    if (_currentSeason) Remember(_currentSeason->GetSaveData());
    const SeasonConfigData config = *resolved;
    const auto live = _liveRecords.find(config.SeasonId.value_or(std::string()));
    // A record from this run beats the last one kept. If season A gave way to B and A returns, A's
    // own entry is used, not B's newer _seasonRecord.
    const RewardSystems::SeasonSaveData* record = live != _liveRecords.end() ? &live->second : _seasonRecord ? &*_seasonRecord : nullptr;
    ReplaceCurrentSeason(std::make_shared<Season>(&config, data, _rewardStorage->GetLogoById(config.RewardStorageId),
                                                  _rewardStorage->GetBackgroundById(config.RewardStorageId), record, _accountActor.Get(),
                                                  _timeService));
}

void SeasonRuntimeService::ReplaceCurrentSeason(std::shared_ptr<Season> season)
{
    if (season == _currentSeason) return;
    if (_currentSeason) {
        // The live state outlives the season object: it may come back in this run.
        Remember(_currentSeason->GetSaveData());
        _currentSeason->Dispose();
    }
    _currentSeason = std::move(season);
    // Raised after the swap, so a listener that asks CurrentSeason gets the season it was handed,
    // which may be null.
    _currentSeasonChanged.Raise(_currentSeason);
}

void SeasonRuntimeService::Remember(RewardSystems::SeasonSaveData record)
{
    // The map takes its copy before the move below empties the record.
    _liveRecords[record.SeasonId] = record;
    _seasonRecord = std::move(record);
}

std::optional<RewardSystems::SeasonSaveData> SeasonRuntimeService::GetSaveData() const
{
    if (_currentSeason) return _currentSeason->GetSaveData();
    return _seasonRecord;
}

// Packs match by address, not content: an equal copy of a free tier pack is not found.
bool SeasonRuntimeService::IsCurrentSeasonPack(const Cars::CarPackData* pack) const
{
    if (!_currentSeason || !pack) return false;
    for (const auto& tier : _currentSeason->Tiers())
        for (const auto& free : tier->Data().Rewards.Free.Packs)
            if (free.get() == pack) return true;
    return false;
}

} // namespace DragRacing::Services
