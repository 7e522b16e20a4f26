/*
 * Turns a map's metadata JSON into its race length, refusing a value that is not an object before
 * reading any member.
 */
#include "game/Races/MapMetaData.h"

#include <array>

#include "framework/Core/ContentReader.h"
#include "framework/Worlds/WorldsGameDatabase.h"

namespace DragRacing::Races {

std::shared_ptr<Korrin::Worlds::BaseMapMetadata> MapMetaData::Read(const nlohmann::json& json)
{
    using Users::RaceLength;
    const Korrin::Core::ContentReader reader(Korrin::Worlds::WorldsGameDatabase::ContentFile, "Maps");
    reader.Require(json.is_object(), "Metadata is not an object");
    // Content is matched by these texts, so a new RaceLength value needs an entry here before a
    // map can use it.
    static constexpr std::array<Korrin::Core::ContentReader::Name<RaceLength>, 3> lengths{
        {{"QuarterMile", RaceLength::QuarterMile}, {"HalfMile", RaceLength::HalfMile}, {"Mile", RaceLength::Mile}}};
    auto metadata = std::make_shared<MapMetaData>();
    metadata->Length = reader.Enum(json, "Length", lengths, RaceLength::QuarterMile);
    return metadata;
}

} // namespace DragRacing::Races
