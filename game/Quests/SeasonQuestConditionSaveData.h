#pragma once

#include <cstdint>

#include "framework/RPG/Quests/QuestSaveData.h"

namespace DragRacing::Quests {

// The saved count of a season condition; each kind's record is its own type, so a record of
// another kind at the same position is recognised and leaves the count alone.
template <const char* FullName>
class CountingQuestConditionSaveData final : public Korrin::RPG::Quests::QuestConditionSaveData {
public:
    static constexpr const char* TypeFullName = FullName;
    const char* TypeName() const override { return FullName; }

    float Current = 0;
};

inline constexpr char WinRaceSaveDataName[] = "DragRacing.Quests.WinRaceQuestConditionSaveData";
inline constexpr char PerfectLaunchSaveDataName[] = "DragRacing.Quests.PerfectLaunchQuestConditionSaveData";
inline constexpr char PerfectShiftSaveDataName[] = "DragRacing.Quests.PerfectShiftQuestConditionSaveData";
inline constexpr char ClaimSponsorPayoutSaveDataName[] = "DragRacing.Quests.ClaimSponsorPayoutQuestConditionSaveData";

using WinRaceQuestConditionSaveData = CountingQuestConditionSaveData<WinRaceSaveDataName>;
using PerfectLaunchQuestConditionSaveData = CountingQuestConditionSaveData<PerfectLaunchSaveDataName>;
using PerfectShiftQuestConditionSaveData = CountingQuestConditionSaveData<PerfectShiftSaveDataName>;
using ClaimSponsorPayoutQuestConditionSaveData = CountingQuestConditionSaveData<ClaimSponsorPayoutSaveDataName>;

class AllDailySeasonQuestsCompletedQuestConditionSaveData final : public Korrin::RPG::Quests::QuestConditionSaveData {
public:
    static constexpr const char* TypeFullName = "DragRacing.Quests.AllDailySeasonQuestsCompletedQuestConditionSaveData";
    const char* TypeName() const override { return TypeFullName; }

    float Current = 0;
    std::int64_t LastCountedDailyPeriodStartTicks = -1;
};

} // namespace DragRacing::Quests
