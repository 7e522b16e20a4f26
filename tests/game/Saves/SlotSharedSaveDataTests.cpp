/*
 * Fixes the byte format of the whole shared save record across its versions. Streams are put
 * together by hand from SaveBytes and DefaultSections, loaded through Read() or directly, and
 * checked field by field or by serializing them again. The clock is set for each test because the
 * save time is part of the stream. The later tests cover input that must be refused: cut streams,
 * impossible counts and versions outside the known range.
 */
#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "engine/io/EndOfStream.h"
#include "game/Saves/NewerSaveVersionError.h"
#include "game/Saves/SlotSharedSaveData.h"
#include "tests/game/Saves/SaveBytes.h"
#include "tests/support/EngineFixture.h"

namespace {

using DragRacing::Saves::SlotSharedSaveData;
using Testing::DefaultSections;
using Testing::SaveBytes;

// One fixed time, used both for the clock and inside the hand-built streams, so that save times
// match exactly.
const Engine::DateTime Now(2026, 12, 26, 8, 30, 0, 0, Engine::DateTimeKind::Utc);

class SlotSharedSaveDataTest : public Testing::EngineFixture {
protected:
    SlotSharedSaveDataTest() { Driver().SetUtcNow(Now); }

    // Loads into a fresh record, so values the stream doesn't hold show as defaults. An exception
    // from Load passes through to the test.
    static std::shared_ptr<SlotSharedSaveData> Read(const std::vector<std::uint8_t>& bytes)
    {
        auto record = std::make_shared<SlotSharedSaveData>();
        record->Load(bytes);
        return record;
    }

    // The four counted account sections with one entry each.
    static SaveBytes Account()
    {
        // Each section is a count followed by its entries. A rarity of -1 stands for no rarity: it
        // loads as an empty optional and is written back as -1.
        return SaveBytes()
            .I32(1).I32(0).I32(3)                       // counters: RacesStarted = 3
            .I32(2).I32(7).I32(4).I32(0).F32(5.0f)      // inventory: item 7 rarity 4, 5.0
            .I32(9).I32(-1).I32(2).F32(1.5f)            //            item 9 without rarity
            .I32(1).I32(12).I32(1)                      // tags: 12 -> 1
            .I32(1).I32(140).F32(2.0f);                 // attributes: 140 -> 2
    }

    // A full stream with something in every section: version 12, or the newest, whose
    // redeem-code record also holds rewards waiting for their window.
    static SaveBytes FullStream(int version)
    {
        // Suspension height, window transparency and two parts, each as layer, part and colour:
        // layer 1 has part 2 in colour 5, layer 22 has part 0 in colour 3.
        auto design = SaveBytes().F32(0.75f).I32(0).I32(2).I32(1).I32(2).I32(5).I32(22).I32(0).I32(3);
        auto levels = SaveBytes().I32(0);
        // The pairs all differ, (1, 1000), (2, 2000) and so on, so a pair that is lost or out of
        // place changes the bytes.
        for (int i = 0; i < 7; ++i) levels.I32(i).I64(i * 1000);
        auto car = SaveBytes().I32(2).I32(3).I32(1).Append(levels).I32(3).Append(design).Append(design).Append(design);
        auto quest = SaveBytes().I32(41).Str("{\"State\":2,\"ObjectivesSaveData\":{}}").I32(2).I32(1);
        // The section has its own version. Version 1 adds two lists after the codes: one item
        // (item 3, count 50) and two packs (21 and 27). Version 0 ends with the codes, and reading
        // on would swallow the online section.
        auto redeem = version >= 13 ? SaveBytes().I32(1).I32(2).Str("WELCOME").Str("ZORVANE").I32(1).I32(3).I32(50).I32(2).I32(21).I32(27)
                                    : SaveBytes().I32(0).I32(2).Str("WELCOME").Str("ZORVANE");
        // The order of the sections is the format itself: nothing marks where one begins, so a
        // section read at the wrong length shifts all that follow.
        return SaveBytes()
            .I32(version).I32(0).I64(Now.Ticks()).Str("0123456789abcdef0123456789abcdef").Str("cloud-1")
            .Append(Account())
            .I32(1).I32(0).I32(2).I32(1).Append(car)                          // garage
            .I32(0).I32(250).I32(3).Byte(1).Byte(3).Byte(0)                   // trophy road
            .I32(0).I32(4).I32(1).Byte(1).I64(Now.Ticks())                    // daily login
            .I32(0).I64(Engine::DateTime::MaxTicks)                           // fuel: full
            .Append(DefaultSections::Reserved()).Append(DefaultSections::Reserved())
            .I32(0).I32(2).U64(3).U64(9)                                      // friends
            .I32(0)                                                           // tickets
            .Append(redeem)                                                   // redeem codes
            .I32(0).Str("device-id")                                          // online
            .I32(3).I64(10).I64(20).I32(2).I32(1).Append(quest)               // daily quests
            .I32(3).I64(30).I64(40).I32(0).I32(0)                             // weekly quests
            .I32(0).I32(80).I32(1).Byte(2).Str("S1").I32(5).I64(100).I64(200) // season
            .I32(0).I32(2).Str("OfferA").I64(11).Str("OfferB").I64(22);       // featured shop
    }
    static SaveBytes FullVersion12() { return FullStream(12); }
    static SaveBytes FullNewest() { return FullStream(SlotSharedSaveData::SERIALIZE_VERSION); }
};

TEST_F(SlotSharedSaveDataTest, NewRecordWritesTheGoldenDefaultBytes)
{
    // The 13 is a literal here, not SERIALIZE_VERSION, so raising the version makes this test fail
    // until the expected bytes are brought in line.
    auto expected = SaveBytes()
                        .I32(13).I32(0).I64(Now.Ticks()).Str("").Str("")
                        .I32(0).I32(0).I32(0).I32(0)
                        .Append(DefaultSections::Garage()).Append(DefaultSections::Track())
                        .Append(DefaultSections::DailyLogin()).Append(DefaultSections::Fuel())
                        .Append(DefaultSections::Reserved()).Append(DefaultSections::Reserved())
                        .Append(DefaultSections::Users()).Append(DefaultSections::Tickets())
                        .Append(DefaultSections::Redeem()).Append(DefaultSections::Online())
                        .Append(DefaultSections::Quests()).Append(DefaultSections::Quests())
                        .Append(DefaultSections::Season()).Append(DefaultSections::Featured());
    SlotSharedSaveData record;
    EXPECT_TRUE(record.IsEmpty);
    EXPECT_EQ(record.Serialize(), expected.bytes);
    // Serialize changes the record as well as writing it: one that has been saved no longer counts
    // as empty.
    EXPECT_FALSE(record.IsEmpty);
    EXPECT_EQ(record.Version, 13);
}

TEST_F(SlotSharedSaveDataTest, TheNewestVersionRoundTripsByteForByte)
{
    auto stream = FullNewest().bytes;
    auto record = Read(stream);
    // Equal bytes alone would not show two fields swapped in both reader and writer, so the checks
    // below look at single values too.
    EXPECT_EQ(record->Serialize(), stream);
    EXPECT_EQ(*record->RedeemCode.UsedCodes, (std::vector<std::string>{"WELCOME", "ZORVANE"}));
    ASSERT_EQ(record->RedeemCode.PendingItems.size(), 1u);
    EXPECT_EQ(record->RedeemCode.PendingItems[0].ItemID, 3);
    EXPECT_EQ(record->RedeemCode.PendingItems[0].Count, 50);
    EXPECT_EQ(record->RedeemCode.PendingPacks, (std::vector<std::int32_t>{21, 27}));

    EXPECT_EQ(record->AccountInventory.size(), 2u);
    EXPECT_FALSE(record->AccountInventory[1].RarityEntityID.has_value());
    EXPECT_EQ(record->Garage.Cars.size(), 1u);
    EXPECT_EQ(record->UsersService.FriendIds, (std::vector<std::uint64_t>{3, 9}));
    EXPECT_EQ(record->DailySeasonQuests.QuestRecords.at(0).FreeRewardState, 2);
    EXPECT_EQ(record->Season.SeasonId, "S1");
}

// A record read again (a cloud save taken over the local one) holds only what it read last.
TEST_F(SlotSharedSaveDataTest, LoadingIntoAFilledRecordReplacesEverySection)
{
    const auto empty = SlotSharedSaveData().Serialize();
    auto record = Read(FullNewest().bytes);
    // Loads over a record with something in every section. Anything Load added to instead of
    // replacing would show up in the serialized bytes.
    record->Load(empty);
    EXPECT_EQ(record->Serialize(), empty);
    EXPECT_TRUE(record->AccountTags.empty());
    EXPECT_TRUE(record->AccountAttributes.empty());
    EXPECT_TRUE(record->AccountInventory.empty());
}

TEST_F(SlotSharedSaveDataTest, OlderVersionsLoadWithTheDefaultsTheirVersionImplies)
{
    // The version and the zero that follows it. The save time is left to the caller, because
    // version 3 has none.
    auto head = [](int version) { return SaveBytes().I32(version).I32(0); };
    // The part shared by all three older streams. Its sections carry versions of their own, so the
    // record's version decides which sections are present and not how each one is laid out.
    auto upToFuel = SaveBytes()
                        .Append(Account())
                        .Append(DefaultSections::Garage())
                        .I32(0).I32(60).I32(0)                // trophy road: 60 points
                        .Append(DefaultSections::DailyLogin())
                        .I32(0).I64(1234);                   // fuel
    // 3: no save time, no snapshot ids, nothing after reserved section A.
    auto v3 = head(3).Append(upToFuel).Append(DefaultSections::Reserved());
    // 8: a save time and the users to online sections, still no snapshots or quests.
    auto v8 = head(8).I64(Now.AddDays(-1).Ticks()).Append(upToFuel).Append(DefaultSections::Reserved())
                  .I32(0).I32(1).U64(77).Append(DefaultSections::Tickets())
                  .I32(0).I32(1).Str("CODE").I32(0).Str("dev-8");
    // 11: snapshot ids, quests, season and featured shop, but no reserved section B.
    auto v11 = head(11).I64(Now.AddDays(-2).Ticks()).Str("snap").Str("base").Append(upToFuel)
                   .Append(DefaultSections::Reserved()).Append(DefaultSections::Users())
                   .Append(DefaultSections::Tickets()).Append(DefaultSections::Redeem()).Append(DefaultSections::Online())
                   .I32(3).I64(5).I64(6).I32(1).I32(0).Append(DefaultSections::Quests())
                   .Append(DefaultSections::Season()).I32(0).I32(1).Str("Offer").I64(9);

    // Sections that a version 3 stream lacks must end up as usable defaults, not as a failed load.
    auto r3 = Read(v3.bytes);
    EXPECT_EQ(r3->Version, 3);
    EXPECT_EQ(r3->SaveCreated, Now); // the reading time
    EXPECT_EQ(r3->SnapshotId, "");
    EXPECT_EQ(r3->TrophyRoad.Points, 60);
    EXPECT_EQ(r3->FuelService.LastRefill.Ticks(), 1234);
    EXPECT_EQ(r3->AccountTags.at(12), 1);
    EXPECT_TRUE(r3->UsersService.FriendIds.empty());
    // No online section was read, so the device id has no value at all, which is not the same as
    // an empty text.
    EXPECT_FALSE(r3->OnlineService.DeviceId.has_value());
    EXPECT_TRUE(r3->RedeemCode.UsedCodes->empty());
    // This 3 is the quest section's own default version; that it equals the record's version is
    // chance.
    EXPECT_EQ(r3->DailySeasonQuests.Version, 3);
    EXPECT_TRUE(r3->FeaturedShop.OfferShownUtcTicks.empty());

    auto r8 = Read(v8.bytes);
    // The stored time is a day behind the clock, so a match shows that it was read and not filled
    // in at loading.
    EXPECT_EQ(r8->SaveCreated, Now.AddDays(-1));
    EXPECT_EQ(r8->SnapshotId, "");
    EXPECT_EQ(r8->UsersService.FriendIds, std::vector<std::uint64_t>{77});
    EXPECT_EQ(*r8->RedeemCode.UsedCodes, std::vector<std::string>{"CODE"});
    EXPECT_EQ(r8->OnlineService.DeviceId, "dev-8");
    EXPECT_TRUE(r8->DailySeasonQuests.QuestRecords.empty());
    EXPECT_EQ(r8->Season.SeasonId, "");

    auto r11 = Read(v11.bytes);
    EXPECT_EQ(r11->SnapshotId, "snap");
    EXPECT_EQ(r11->BaseCloudSnapshotId, "base");
    EXPECT_EQ(r11->DailySeasonQuests.UsedAds, 1);
    // The featured shop is the last section, so the right offer here also shows that the sections
    // before it were read at their proper lengths.
    EXPECT_EQ(r11->FeaturedShop.OfferShownUtcTicks.at("Offer"), 9);

    // 12: everything but the rewards waiting in the redeem-code record.
    auto r12 = Read(FullVersion12().bytes);
    EXPECT_EQ(*r12->RedeemCode.UsedCodes, (std::vector<std::string>{"WELCOME", "ZORVANE"}));
    EXPECT_TRUE(r12->RedeemCode.PendingItems.empty());
    EXPECT_TRUE(r12->RedeemCode.PendingPacks.empty());
    EXPECT_EQ(r12->Season.SeasonId, "S1");

    // Written back, each is a full record of the newest version.
    EXPECT_EQ(Read(r3->Serialize())->Version, 13);
    auto again = Read(r12->Serialize());
    EXPECT_EQ(again->Version, 13);
    EXPECT_EQ(*again->RedeemCode.UsedCodes, *r12->RedeemCode.UsedCodes);
}

TEST_F(SlotSharedSaveDataTest, EveryProperPrefixFailsToLoad)
{
    auto stream = FullNewest().bytes;
    // Starts with no bytes at all and stops one short of the full length. Cuts that fall exactly
    // between two sections are included: they must fail too, and not pass for an older record with
    // fewer sections.
    for (std::size_t length = 0; length < stream.size(); ++length) {
        std::vector<std::uint8_t> prefix(stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(length));
        // A new record for each length, so nothing from an earlier attempt can affect the result.
        SlotSharedSaveData record;
        EXPECT_THROW(record.Load(prefix), Engine::EndOfStream) << "prefix of " << length << " bytes";
    }
}

TEST_F(SlotSharedSaveDataTest, HugeOrNegativeCountsFailWithoutAllocating)
{
    for (std::int32_t count : {0x7FFFFFFF, -1}) {
        // The bad count stands for the number of inventory entries, the second account section,
        // right after an empty list of counters.
        auto stream = SaveBytes().I32(12).I32(0).I64(0).Str("").Str("").I32(0).I32(count).bytes;
        // Room for four entries of 16 bytes, so the reader has data after the count. Reserving
        // memory for 0x7FFFFFFF such entries would take over 30 GB and fail in another way than
        // EndOfStream. The -1 must fail as well and not pass for an empty list.
        stream.resize(stream.size() + 64, 0);
        SlotSharedSaveData record;
        EXPECT_THROW(record.Load(stream), Engine::EndOfStream) << count;
    }
}

TEST_F(SlotSharedSaveDataTest, RepeatedKeysKeepTheirFirstValue)
{
    // Tags section of Account(): replace "1 x (12, 1)" by "2 x (5, 2), (5, 7)".
    auto account = SaveBytes()
                       .I32(0).I32(0)
                       .I32(2).I32(5).I32(2).I32(5).I32(7)
                       .I32(0);
    // The tags hold key 5 twice, first with 2 and then with 7. Both pairs must be read to stay in
    // step with the stream, but only the first may be stored; plain assignment would leave 7.
    auto head = SaveBytes().I32(13).I32(0).I64(Now.Ticks()).Str("").Str("");
    // The remaining sections are there because a stream that ends after the account part would be
    // refused.
    auto rest = SaveBytes()
                    .Append(DefaultSections::Garage()).Append(DefaultSections::Track())
                    .Append(DefaultSections::DailyLogin()).Append(DefaultSections::Fuel())
                    .Append(DefaultSections::Reserved()).Append(DefaultSections::Reserved())
                    .Append(DefaultSections::Users()).Append(DefaultSections::Tickets())
                    .Append(DefaultSections::Redeem()).Append(DefaultSections::Online())
                    .Append(DefaultSections::Quests()).Append(DefaultSections::Quests())
                    .Append(DefaultSections::Season()).Append(DefaultSections::Featured());
    auto record = Read(head.Append(account).Append(rest).bytes);
    EXPECT_EQ(record->AccountTags, (std::map<std::int32_t, std::int32_t>{{5, 2}}));
}

TEST_F(SlotSharedSaveDataTest, NewerVersionIsRefusedNotReadAsTheNewest)
{
    auto stream = FullNewest().bytes;
    // One above the newest version, with all other bytes still valid, so the version alone causes
    // the refusal. When the newest version becomes 14, this number has to rise too.
    stream[0] = 14;
    SlotSharedSaveData record;
    EXPECT_THROW(record.Load(stream), DragRacing::Saves::NewerSaveVersionError);

    // A negative version is damage, never read as a very old save.
    stream[0] = stream[1] = stream[2] = stream[3] = 0xFF;
    // Four FF bytes make the version -1. The two exception types must stay apart, because the
    // manager names a newer save and a damaged one differently when it sets them aside.
    EXPECT_THROW(record.Load(stream), Engine::EndOfStream);
}

} // namespace
