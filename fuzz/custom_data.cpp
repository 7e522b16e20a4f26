// Another player's custom data (personal bests and showcase car in a gzip stream): a blob that
// reads writes back as a blob that reads to the same values and the same bytes, and reading
// never holds much more than the inflated cap.
#include <cmath>

#include "fuzz/FuzzSupport.h"
#include "game/Cars/CarData.h"
#include "game/Cars/CarEntity.h"
#include "game/Users/UserProfileCustomData.h"

using DragRacing::Users::UserProfileCustomData;

namespace {

// Rebuilds the car that Serialize expects from the values of a read record. It serves both the
// first rewrite and the repeat, so the two blobs can be compared byte for byte.
std::vector<std::uint8_t> Write(const UserProfileCustomData& data)
{
    DragRacing::Cars::CarData car;
    car.CarEntity = std::make_shared<DragRacing::CarEntity>();
    car.CarEntity->_id = data.CarEntityId;
    car.SetPowerIndex(data.PowerIndex);
    // Without a design the list pointer stays unset. With one, the list has a single entry that
    // shares the record's design rather than copying it.
    if (data.CarDesign)
        car.CarDesigns = std::make_shared<std::vector<std::shared_ptr<DragRacing::Cars::CarDesign>>>(
            std::vector<std::shared_ptr<DragRacing::Cars::CarDesign>>{data.CarDesign});
    auto blob = UserProfileCustomData::Serialize(&data.PersonalBest, &car);
    Fuzz::Require(blob.has_value(), "custom data with a car doesn't write");
    return *blob;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz::QuietSetUp();
    std::optional<UserProfileCustomData> read;
    {
        Fuzz::AllocationMeter meter;
        read = UserProfileCustomData::Deserialize({data, size});
        // The allowance rests mainly on the inflated cap, because a few compressed bytes can
        // expand to far more than the input's size. The check comes before the refusal test below,
        // so refused blobs are measured too.
        meter.RequireWithin(size, 4, 4 * UserProfileCustomData::MaxInflatedSize + 64 * 1024, "UserProfileCustomData::Deserialize");
    }
    if (!read) return 0;
    for (const auto& [length, seconds] : read->PersonalBest)
        Fuzz::Require(DragRacing::Users::IsPersonalBestTime(seconds), "a best that is no time was read");
    // The design is optional, so the pointer is tested before its suspension is looked at.
    if (read->CarDesign) Fuzz::Require(std::isfinite(read->CarDesign->SuspensionHeight), "a non-finite suspension was read");
    auto blob = Write(*read);
    auto again = UserProfileCustomData::Deserialize(blob);
    Fuzz::Require(again.has_value(), "custom data written again doesn't read");
    Fuzz::Require(again->PersonalBest == read->PersonalBest && again->CarEntityId == read->CarEntityId &&
                      again->PowerIndex == read->PowerIndex,
                  "custom data changed on a round trip");
    // A record read without a design passes here at once; one with a design must get it back with
    // equal parts and the same window transparency.
    Fuzz::Require(!read->CarDesign || (again->CarDesign && again->CarDesign->EqualsParts(read->CarDesign.get()) &&
                                       again->CarDesign->WindowTransparency == read->CarDesign->WindowTransparency),
                  "the showcase design changed on a round trip");
    // The second blob is compared with the first rewrite, not with the input, because different
    // gzip streams can hold the same content.
    Fuzz::Require(Write(*again) == blob, "custom data written twice differs");
    return 0;
}
