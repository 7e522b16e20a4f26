/*
 * Checks that the save record's loader still reads every version from 0 to 3, filling fields an
 * older form lacks with defaults.
 */
#include <gtest/gtest.h>

#include "engine/io/BinaryReader.h"
#include "game/Quests/DailySeasonQuestsServiceSaveData.h"
#include "tests/game/Saves/SaveBytes.h"

namespace {

using DragRacing::Quests::DailySeasonQuestsServiceSaveData;
using Testing::SaveBytes;

// Expecting the end of the data catches a version that reads too few fields, even when the values
// it did read look right.
DailySeasonQuestsServiceSaveData Read(const SaveBytes& bytes)
{
    Engine::BinaryReader reader(bytes.bytes);
    auto data = DailySeasonQuestsServiceSaveData::Load(reader);
    EXPECT_TRUE(reader.AtEnd());
    return data;
}

TEST(PeriodicQuestsServiceSaveData, EveryOlderRecordFormReads)
{
    // 0: quest id and state; 1: id and JSON, no reward states; 2: with reward states, no UsedAds.
    auto v0 = Read(SaveBytes().I32(0).I64(1).I64(2).I32(1).I32(41).I32(2));
    EXPECT_EQ(v0.QuestRecords.at(0).QuestSaveData, "{\"State\":2,\"ObjectivesSaveData\":{}}");
    EXPECT_EQ(v0.QuestRecords.at(0).FreeRewardState, 0);

    auto v1 = Read(SaveBytes().I32(1).I64(1).I64(2).I32(1).I32(41).Str("{}"));
    EXPECT_EQ(v1.QuestRecords.at(0).QuestSaveData, "{}");
    EXPECT_EQ(v1.QuestRecords.at(0).BonusRewardState, 0);

    auto v2 = Read(SaveBytes().I32(2).I64(1).I64(2).I32(1).I32(41).Str("").I32(1).I32(2));
    EXPECT_EQ(v2.UsedAds, 0);
    EXPECT_EQ(v2.QuestRecords.at(0).BonusRewardState, 2);

    // The first 2 after the bounds is UsedAds and the 0 is the number of records, so no quest
    // follows.
    auto v3 = Read(SaveBytes().I32(3).I64(1).I64(2).I32(2).I32(0));
    EXPECT_EQ(v3.UsedAds, 2);
    EXPECT_EQ(v3.PeriodEndTicks, 2);
}

} // namespace
