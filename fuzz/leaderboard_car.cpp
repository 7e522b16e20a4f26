// The car behind another player's leaderboard time: a record that reads writes back as one that
// reads to the same car, and reading never holds much more than the inflated cap.
#include <cmath>

#include "fuzz/FuzzSupport.h"
#include "game/Cars/CarData.h"
#include "game/Cars/CarEntity.h"
#include "game/Races/RaceLeaderboardData.h"

using DragRacing::Races::RaceLeaderboardData;

namespace {

// Puts the record's entity id, power index and optional design into a minimal car, the form
// Serialize takes. Every other car field keeps its default.
std::vector<std::uint8_t> Write(const RaceLeaderboardData& data)
{
    DragRacing::Cars::CarData car;
    car.CarEntity = std::make_shared<DragRacing::CarEntity>();
    car.CarEntity->_id = data.CarEntityId();
    car.SetPowerIndex(data.PowerIndex());
    if (data.CarDesign())
        car.CarDesigns = std::make_shared<std::vector<std::shared_ptr<DragRacing::Cars::CarDesign>>>(
            std::vector<std::shared_ptr<DragRacing::Cars::CarDesign>>{data.CarDesign()});
    // Serialize may answer with no value, so that is ruled out before the blob is dereferenced.
    auto blob = RaceLeaderboardData::Serialize(&car);
    Fuzz::Require(blob.has_value(), "a leaderboard car doesn't write");
    return *blob;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz::QuietSetUp();
    std::optional<RaceLeaderboardData> read;
    {
        Fuzz::AllocationMeter meter;
        read = RaceLeaderboardData::Deserialize({data, size});
        // Measured before the result is examined, so a blob that is refused after inflating still
        // counts against the cap-based limit.
        meter.RequireWithin(size, 4, 4 * RaceLeaderboardData::MaxInflatedSize + 64 * 1024, "RaceLeaderboardData::Deserialize");
    }
    if (!read) return 0;
    // Both ends are allowed: version 0 and the current SerializeVersion pass, while a negative or
    // newer one must have been refused by the reader.
    Fuzz::Require(read->Version() >= 0 && read->Version() <= RaceLeaderboardData::SerializeVersion, "an unknown version was read");
    if (read->CarDesign()) Fuzz::Require(std::isfinite(read->CarDesign()->SuspensionHeight), "a non-finite suspension was read");
    auto blob = Write(*read);
    // The version isn't compared after this second read, only the car itself, so a record of an
    // older version may come back under another number.
    auto again = RaceLeaderboardData::Deserialize(blob);
    Fuzz::Require(again.has_value(), "a leaderboard car written again doesn't read");
    Fuzz::Require(again->CarEntityId() == read->CarEntityId() && again->PowerIndex() == read->PowerIndex(),
                  "the leaderboard car changed on a round trip");
    Fuzz::Require(!read->CarDesign() || (again->CarDesign() && again->CarDesign()->EqualsParts(read->CarDesign().get())),
                  "the leaderboard design changed on a round trip");
    // Comparing whole blobs also covers what the field checks above don't look at, such as the
    // suspension height.
    Fuzz::Require(Write(*again) == blob, "a leaderboard car written twice differs");
    return 0;
}
