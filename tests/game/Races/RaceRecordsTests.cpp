/*
 * Pins down the bytes of two packed records. The leaderboard record carries a car's id, power
 * index and design, and is written, read back and also read in older layouts. The race result
 * record carries statistics and the final car state, followed by a digest over those bytes and a
 * constant. Older and damaged leaderboard records are put together by hand, so the reader is
 * checked without help from the writer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/BinaryWriter.h"
#include "engine/io/Gzip.h"
#include "game/Cars/CarEntity.h"
#include "game/Races/RaceLeaderboardData.h"
#include "game/Races/RaceResultRecord.h"
#include "game/Races/RaceResultSettings.h"

using DragRacing::Races::RaceLeaderboardData;
using DragRacing::Races::RaceResultRecord;
using Layer = DragRacing::Cars::CarDesignLayers;

namespace {

// The start of the message that a damaged record has to log. The text after it may differ from
// case to case.
constexpr const char* FailedWarning = "RaceLeaderboardData deserialization failed: ";

// Builds the least that Serialize accepts, a car with an entity and a power index. It has no
// design list, which one test relies on and another fills in.
std::shared_ptr<DragRacing::Cars::CarData> MakeCar(int entityId, int powerIndex)
{
    auto car = std::make_shared<DragRacing::Cars::CarData>();
    car->CarEntity = std::make_shared<DragRacing::CarEntity>();
    car->CarEntity->_id = entityId;
    car->SetPowerIndex(powerIndex);
    return car;
}

// A decompressed record, written field by field, then packed.
class Blob {
public:
    // Returns the blob itself, so a record reads as one chain in the order of its fields: version,
    // car id, power index, suspension height, window transparency from version 3 on, part count,
    // then layer, id and color for each part.
    Blob& I(std::int32_t v)
    {
        _w.WriteInt32(v);
        return *this;
    }
    Blob& F(float v)
    {
        _w.WriteSingle(v);
        return *this;
    }
    std::vector<std::uint8_t> Packed() const { return Engine::Gzip::Compress(_w.Data()); }

private:
    Engine::BinaryWriter _w;
};

} // namespace

TEST(RaceLeaderboardData, RoundTripsTheCurrentDesign)
{
    auto car = MakeCar(4, 612);
    auto design = std::make_shared<DragRacing::Cars::CarDesign>();
    design->DesignSlot = 1;
    design->SuspensionHeight = 0.5f;
    design->WindowTransparency = 2;
    (*design->Parts)[Layer::body] = {3, 7};
    (*design->Parts)[Layer::rear_rims] = {1, 0};
    // The selected design is the second of two, and the first is a plain default. A writer that
    // took the first one regardless of the slot would fail the comparisons below.
    car->CarDesigns = std::make_shared<std::vector<std::shared_ptr<DragRacing::Cars::CarDesign>>>(
        std::vector{std::make_shared<DragRacing::Cars::CarDesign>(), design});
    car->SetSelectedDesignSlot(1);

    const auto bytes = RaceLeaderboardData::Serialize(car.get());
    ASSERT_TRUE(bytes);
    // The fixed part has six fields of four bytes, 24 in all, and each part adds three more, so
    // two parts add 24.
    EXPECT_EQ(Engine::Gzip::Decompress(*bytes).size(), 24u + 2 * 12u);
    const auto record = RaceLeaderboardData::Deserialize(*bytes);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->Version(), 3);
    EXPECT_EQ(record->CarEntityId(), 4);
    EXPECT_EQ(record->PowerIndex(), 612);
    ASSERT_TRUE(record->CarDesign());
    EXPECT_EQ(record->CarDesign()->DesignSlot, 0); // the slot does not travel
    EXPECT_EQ(record->CarDesign()->SuspensionHeight, 0.5f);
    EXPECT_EQ(record->CarDesign()->WindowTransparency, 2);
    // Compares the dictionaries by value, since the record that was read owns its own.
    EXPECT_EQ(*record->CarDesign()->Parts, *design->Parts);
}

TEST(RaceLeaderboardData, WritesNothingWithoutACarAndDefaultsAMissingDesign)
{
    EXPECT_FALSE(RaceLeaderboardData::Serialize(nullptr));
    DragRacing::Cars::CarData noEntity;
    EXPECT_FALSE(RaceLeaderboardData::Serialize(&noEntity));

    auto car = MakeCar(2, 100); // no design list at all
    const auto bytes = RaceLeaderboardData::Serialize(car.get());
    ASSERT_TRUE(bytes);
    // Only the fixed part is written, with a part count of zero. The design read back is therefore
    // a default one with no parts, not a missing one.
    EXPECT_EQ(Engine::Gzip::Decompress(*bytes).size(), 24u);
    const auto record = RaceLeaderboardData::Deserialize(*bytes);
    ASSERT_TRUE(record && record->CarDesign());
    EXPECT_EQ(record->CarDesign()->SuspensionHeight, 0.75f);
    EXPECT_TRUE(record->CarDesign()->Parts->empty());
}

TEST(RaceLeaderboardData, ReadsOlderVersions)
{
    // Version 1 stops after the power index, so the record is valid but has no design.
    const auto v1 = Blob().I(1).I(5).I(300).Packed();
    const auto record1 = RaceLeaderboardData::Deserialize(v1);
    ASSERT_TRUE(record1);
    EXPECT_EQ(record1->PowerIndex(), 300);
    EXPECT_FALSE(record1->CarDesign());

    // Version 2 goes from the suspension height straight to the part count, with no window
    // transparency, which is why it reads as 0. The one part has layer 17, the front rims, with id
    // 2 and color 3.
    const auto v2 = Blob().I(2).I(5).I(300).F(0.6f).I(1).I(17).I(2).I(3).Packed();
    const auto record2 = RaceLeaderboardData::Deserialize(v2);
    ASSERT_TRUE(record2 && record2->CarDesign());
    EXPECT_EQ(record2->CarDesign()->WindowTransparency, 0);
    EXPECT_EQ(record2->CarDesign()->Parts->at(Layer::front_rims), (DragRacing::Cars::CarPartDesign{2, 3}));
}

TEST(RaceLeaderboardData, AnswersNoneForNewerEmptyOrDamagedRecords)
{
    Engine::LogCapture logs;
    // Empty input gives no record and no warning. The count two lines down covers this call as
    // well as the newer version.
    EXPECT_FALSE(RaceLeaderboardData::Deserialize({}));
    EXPECT_FALSE(RaceLeaderboardData::Deserialize(Blob().I(4).I(5).I(300).Packed()));
    EXPECT_EQ(logs.Count(Engine::LogLevel::Warning), 0u); // a newer client's car is not damage

    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // One byte more than the cap. A run of equal bytes packs into very little, so the limit has to
    // apply to the unpacked size; the length of the blob would not give it away.
    auto bomb = std::vector<std::uint8_t>(RaceLeaderboardData::MaxInflatedSize + 1, 0);
    // Seven bytes, fewer than the ten of a gzip header, so unpacking fails before a field can be
    // read.
    const std::vector<std::uint8_t> junk{0x1F, 0x8B, 8, 0, 1, 2, 3};
    // Apart from the first and last, the cases unpack well and go wrong in their fields. The one
    // with 100000000 entries promises 1.2 billion bytes of parts but holds 12, so the count must
    // be checked against what is left before it is used. The two suspension cases use versions 3
    // and 2, so both layouts have to refuse a value that is not finite.
    const struct {
        const char* name;
        std::vector<std::uint8_t> blob;
    } cases[] = {
        {"not gzip", junk},
        {"ends early", Blob().I(3).I(5).I(300).F(0.6f).Packed()},
        {"a layer given twice", Blob().I(3).I(5).I(300).F(0.6f).I(0).I(2).I(1).I(1).I(2).I(1).I(1).I(2).Packed()},
        {"more entries than bytes", Blob().I(3).I(5).I(300).F(0.6f).I(0).I(100000000).I(1).I(1).I(2).Packed()},
        {"a negative count", Blob().I(3).I(5).I(300).F(0.6f).I(0).I(-1).Packed()},
        {"a NaN suspension", Blob().I(3).I(5).I(300).F(nan).I(0).I(0).Packed()},
        {"an infinite suspension", Blob().I(2).I(5).I(300).F(inf).I(0).Packed()},
        {"inflates past the cap", Engine::Gzip::Compress(bomb)},
    };
    for (const auto& c : cases) {
        // Clears the log first, or the warning of an earlier case would satisfy the check for this
        // one.
        logs.Clear();
        EXPECT_FALSE(RaceLeaderboardData::Deserialize(c.blob)) << c.name;
        EXPECT_TRUE(logs.Contains(Engine::LogLevel::Warning, FailedWarning)) << c.name;
    }
}

namespace {

// The values within the state differ from one another, so two swapped fields would change the
// bytes.
DragRacing::Simulation::CarState FinishedState()
{
    DragRacing::Simulation::CarState state;
    state.Time = 12.5f;
    state.Pos = 402.9f;
    state.Vel = 51.2f;
    state.Accel = 3.1f;
    state.RPM = 6120;
    state.Gear = 4;
    state.NitroActive = true;
    state.NitroLeft = 0.4f;
    state.NitroProgress = 0.2f;
    return state;
}

} // namespace

TEST(RaceResultRecord, LaysOutTheFieldsAndTheirDigest)
{
    const RaceResultRecord::Statistics stats{12.48f, 5.1f, 4.9f, 51.2f};
    const auto constant = DragRacing::Races::RaceResultSettings::DefaultIntegrityConstant;
    const auto fields = RaceResultRecord::Build("1.0", stats, FinishedState(), "Unknown", 402.336f, constant);
    // The fields take 72 bytes and the digest the last 20. The 72 are 1 for the format, 7 for the
    // version text with its length, 40 for ten numbers, 1 for the nitro flag, 8 for two nitro
    // values, 11 for "Unknown" with its length and 4 for the distance.
    ASSERT_EQ(fields.size(), 92u);
    EXPECT_EQ(fields[0], 1);
    EXPECT_EQ(fields[1], 3); // the version's byte length, int32
    EXPECT_EQ(std::string(fields.begin() + 5, fields.begin() + 8), "1.0");
    // Offset 48: the version text ends at 8, then come four statistics and six state values of
    // four bytes each. The two nitro values and a length follow the flag, which puts the next text
    // at 61.
    EXPECT_EQ(fields[8 + 36 + 4], 1); // NitroActive
    EXPECT_EQ(std::string(fields.begin() + 61, fields.begin() + 68), "Unknown");

    // The digest covers all that comes before it, so it is recomputed from the record without its
    // last 20 bytes.
    const std::vector<std::uint8_t> body(fields.begin(), fields.end() - 20);
    const auto digest = RaceResultRecord::ComputeDigest(body, constant);
    EXPECT_TRUE(std::equal(digest.begin(), digest.end(), fields.end() - 20));
    // Write must be the gzip form of what Build returns for the same arguments, so building twice
    // has to give the same bytes.
    EXPECT_EQ(Engine::Gzip::Decompress(RaceResultRecord::Write("1.0", stats, FinishedState(), "Unknown", 402.336f, constant)), fields);
}

TEST(RaceResultRecord, EveryFieldByteAndTheConstantChangeTheDigest)
{
    const RaceResultRecord::Statistics stats{12.48f, 5.1f, 4.9f, 51.2f};
    const auto fields = RaceResultRecord::Build("1.0", stats, FinishedState(), "Unknown", 402.336f, 7);
    const std::vector<std::uint8_t> body(fields.begin(), fields.end() - 20);
    const auto digest = RaceResultRecord::ComputeDigest(body, 7);
    // Flips the lowest bit of one body byte at a time. The length prefixes and the format byte are
    // included, so no part of the body can be left out of the digest unnoticed.
    for (std::size_t i = 0; i < body.size(); ++i) {
        auto changed = body;
        changed[i] ^= 0x01;
        EXPECT_NE(RaceResultRecord::ComputeDigest(changed, 7), digest) << "byte " << i;
    }
    EXPECT_NE(RaceResultRecord::ComputeDigest(body, 8), digest);
    // The constant is mixed in, never written: the record is the fields and the digest alone.
    EXPECT_EQ(RaceResultRecord::Build("1.0", stats, FinishedState(), "Unknown", 402.336f, 8).size(), fields.size());
}
