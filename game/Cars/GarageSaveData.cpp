/*
 * Writes and reads the garage record in one fixed field order, so the two methods must change
 * together. The layout is version, selected index, filter, car count, then the cars.
 */
#include "game/Cars/GarageSaveData.h"

namespace DragRacing::Cars {

namespace {
// Version, id, selected design, the levels block and the design count.
constexpr std::size_t SmallestCarRecord = 4 + 4 + 4 + 88 + 4;
} // namespace

void GarageSaveData::Serialize(Engine::BinaryWriter& writer) const
{
    writer.WriteInt32(SerializeVersion);
    writer.WriteInt32(SelectedCar);
    writer.WriteInt32(Filter);
    writer.WriteInt32(static_cast<std::int32_t>(Cars.size()));
    for (const auto& car : Cars) car.Serialize(writer);
}

GarageSaveData GarageSaveData::Load(Engine::BinaryReader& reader)
{
    GarageSaveData data;
    data.Version = reader.ReadInt32();
    data.SelectedCar = reader.ReadInt32();
    // A version-0 record has no filter field; reading one there would swallow the car count and
    // shift everything after it.
    data.Filter = data.Version >= 1 ? reader.ReadInt32() : 0;
    auto count = reader.ReadCount(SmallestCarRecord);
    data.Cars.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) data.Cars.push_back(CarSaveData::Load(reader));
    return data;
}

} // namespace DragRacing::Cars
