/*
 * Puts a time window around a reward track. Saved progress reaches the base track only when it
 * belongs to the configured season, and a claim goes on to it only while the clock is inside the
 * window. The three window flags are derived together from one clock reading, on construction, at
 * each day reset and before each public read.
 */
#include "game/RewardSystems/Season.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "game/Analytics/AnalyticsService.h"

namespace DragRacing::RewardSystems {

namespace {

// A missing configured id compares as an empty one. Null config is accepted because this runs in
// the base initializer, before the constructor body can throw for it.
const SeasonSaveData* SameSeason(const SeasonConfigData* config, const SeasonSaveData* saveData)
{
    if (!config || !saveData) return nullptr;
    return saveData->SeasonId == config->SeasonId.value_or(std::string()) ? saveData : nullptr;
}

} // namespace

Season::Season(const SeasonConfigData* config, std::shared_ptr<RewardSystemData> data, std::optional<std::string> logo,
               std::optional<std::string> background, const SeasonSaveData* saveData, Korrin::RPG::AccountActor* accountActor,
               std::shared_ptr<Korrin::Core::ITimeService> timeService)
    : BaseRewardsSystem(std::move(data), SameSeason(config, saveData), accountActor, true),
      _logo(std::move(logo)),
      _background(std::move(background)),
      _timeService(std::move(timeService))
{
    if (!config) throw std::invalid_argument("config");
    if (!_timeService) throw std::invalid_argument("timeService");
    _seasonId = config->SeasonId.value_or(std::string());
    _rewardStorageId = config->RewardStorageId;
    _startUtc = ToUtc(config->StartUtc);
    _endUtc = ToUtc(config->EndUtc);
    _dayReseted = _timeService->OnDayReseted().SubscribeScoped([this] { RefreshWindow(); });
    RefreshWindow();
}

Season::~Season() { Dispose(); }

void Season::Dispose()
{
    // The handler captures this, so it is dropped before the base is torn down. The destructor
    // calls Dispose again after an explicit call, so each step must bear repeating.
    _dayReseted = {};
    BaseRewardsSystem::Dispose();
}

Engine::DateTime Season::ToUtc(Engine::DateTime value)
{
    // An unmarked time is the device's local clock reading, as a local one is.
    return value.ToUniversalTime();
}

void Season::RefreshWindow()
{
    const auto now = ToUtc(_timeService->GetCurrentTime()).Ticks();
    // The window is half open: with a start of 100 ticks and an end of 200, 199 is active and 200
    // is expired.
    _isUpcoming = now < _startUtc.Ticks();
    _isExpired = now >= _endUtc.Ticks();
    _isActive = !_isUpcoming && !_isExpired;
}

bool Season::IsActive()
{
    RefreshWindow();
    return _isActive;
}

bool Season::IsUpcoming()
{
    RefreshWindow();
    return _isUpcoming;
}

bool Season::IsExpired()
{
    RefreshWindow();
    return _isExpired;
}

void Season::TryClaimReward(RewardSystemTier* tier, bool bonus)
{
    if (!IsActive()) {
        Engine::Log::Warning("[Season] Ignoring reward claim outside active season window. SeasonId=" + _seasonId);
        return;
    }
    BaseRewardsSystem::TryClaimReward(tier, bonus);
}

SeasonSaveData Season::GetSaveData() const
{
    SeasonSaveData data;
    // The qualified name is needed because this method hides the base one; without it the call
    // would recurse.
    const auto track = BaseRewardsSystem::GetSaveData();
    data.Points = track.Points;
    data.TiersClaimMask = track.TiersClaimMask;
    data.SeasonId = _seasonId;
    data.RewardStorageId = _rewardStorageId;
    data.StartUtcTicks = _startUtc.Ticks();
    data.EndUtcTicks = _endUtc.Ticks();
    return data;
}

void Season::LogRewardClaimed(RewardSystemTier* tier, bool bonus)
{
    using Korrin::Architecture::ServiceLocatorScope;
    if (auto analytics = Korrin::Architecture::AppServiceLocator::Instance().Get<Analytics::AnalyticsService>(ServiceLocatorScope::Application))
        analytics->LogSeasonClaimed(tier->TierNumber(), bonus);
}

} // namespace DragRacing::RewardSystems
