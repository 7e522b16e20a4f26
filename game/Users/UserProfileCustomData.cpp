/*
 * Packs personal bests and a car into a compressed binary record and unpacks it again. The fields
 * carry no tags, so Serialize and Deserialize must agree on their order and widths, and the
 * version at the front tells the reader which layout follows. While reading, bad data is thrown as
 * an exception, and one handler turns it into a warning and an empty result. The record is built
 * in a local object, so a half-read one is not returned.
 */
#include "game/Users/UserProfileCustomData.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"
#include "engine/io/Gzip.h"
#include "game/Cars/CarEntity.h"

namespace DragRacing::Users {

namespace {

// Sizes of one list entry as written by Serialize: two 4-byte values here, three below. Both go to
// ReadCount and have to change together with the loops that read the entries.
constexpr std::size_t BestEntryBytes = 8; // race length, time
constexpr std::size_t PartEntryBytes = 12; // layer, part id, colour id

// Any four bytes can be read as a float, including infinity and not-a-number, so the check is made
// at the point of reading; what names the field in the error.
float ReadFinite(Engine::BinaryReader& reader, const char* what)
{
    const float value = reader.ReadSingle();
    if (!std::isfinite(value)) throw Engine::InvalidDataError(std::string(what) + " is not a finite number");
    return value;
}

} // namespace

std::optional<std::vector<std::uint8_t>> UserProfileCustomData::Serialize(const PersonalBestTimes* personalBest,
                                                                          const Cars::CarData* carData)
{
    if (!carData || !carData->CarEntity) return std::nullopt;
    Engine::BinaryWriter writer;
    writer.WriteInt32(SerializeVersion);
    // Filtered into a copy first, because the count is written ahead of the entries. With times of
    // 9.8 and 0 the count is 1; the size of the original map would announce an entry that never
    // follows. No map at all writes a count of 0.
    PersonalBestTimes times;
    if (personalBest)
        for (const auto& [length, seconds] : *personalBest)
            if (IsPersonalBestTime(seconds)) times.emplace(length, seconds);
    writer.WriteInt32(static_cast<std::int32_t>(times.size()));
    for (const auto& [length, seconds] : times) {
        writer.WriteInt32(static_cast<std::int32_t>(length));
        writer.Write(seconds);
    }
    writer.WriteInt32(carData->CarEntity->ID());
    writer.WriteInt32(carData->PowerIndex());
    // A car without a design at its slot shows the default design.
    auto design = carData->GetCurrendDesign();
    if (!design) design = std::make_shared<Cars::CarDesign>();
    writer.Write(design->SuspensionHeight);
    writer.WriteInt32(design->WindowTransparency);
    // A design without a part map writes 0, which reads back as an empty list.
    const auto partCount = design->Parts ? design->Parts->size() : 0;
    writer.WriteInt32(static_cast<std::int32_t>(partCount));
    if (design->Parts)
        for (const auto& [layer, part] : *design->Parts) {
            writer.WriteInt32(static_cast<std::int32_t>(layer));
            writer.WriteInt32(part.ID);
            writer.WriteInt32(part.ColorID);
        }
    return Engine::Gzip::Compress(writer.Data());
}

std::optional<UserProfileCustomData> UserProfileCustomData::Deserialize(std::span<const std::uint8_t> compressedData)
{
    if (compressedData.empty()) return std::nullopt;
    try {
        const auto content = Engine::Gzip::Decompress(compressedData, MaxInflatedSize);
        Engine::BinaryReader reader(content);
        const std::int32_t version = reader.ReadInt32();
        if (version >= 3) return std::nullopt;

        UserProfileCustomData data;
        data.Version = version;
        const std::int32_t bestCount = reader.ReadCount(BestEntryBytes);
        for (std::int32_t i = 0; i < bestCount; ++i) {
            // The enum has a fixed 32-bit base, so a number without a named length is still a
            // valid value and is kept.
            const auto length = static_cast<RaceLength>(reader.ReadInt32());
            const float seconds = ReadFinite(reader, "a personal best");
            // emplace does not overwrite, so a false result means a repeated length; the whole
            // record is then refused instead of one of the two times being picked.
            if (!data.PersonalBest.emplace(length, seconds).second)
                throw Engine::InvalidDataError("the race length " + std::to_string(static_cast<std::int32_t>(length)) +
                                               " is listed twice");
        }
        data.CarEntityId = reader.ReadInt32();
        data.PowerIndex = reader.ReadInt32();
        auto design = std::make_shared<Cars::CarDesign>();
        design->DesignSlot = 0;
        design->SuspensionHeight = ReadFinite(reader, "the suspension height");
        // Only version 2 has this field. Reading it from an older record would consume the part
        // count and shift all that follows by four bytes.
        design->WindowTransparency = version == 2 ? reader.ReadInt32() : 0;
        const std::int32_t partCount = reader.ReadCount(PartEntryBytes);
        for (std::int32_t i = 0; i < partCount; ++i) {
            const auto layer = static_cast<Cars::CarDesignLayers>(reader.ReadInt32());
            Cars::CarPartDesign part;
            part.ID = reader.ReadInt32();
            part.ColorID = reader.ReadInt32();
            // Relies on a new CarDesign coming with a part map. As with the times, a repeated
            // layer refuses the record.
            if (!design->Parts->emplace(layer, part).second)
                throw Engine::InvalidDataError("the layer " + std::to_string(static_cast<std::int32_t>(layer)) +
                                               " is listed twice");
        }
        data.CarDesign = std::move(design);
        return data;
    } catch (const std::exception& error) {
        Engine::Log::Warning(std::string("[UserProfileCustomData] The custom data could not be read: ") + error.what());
        return std::nullopt;
    }
}

} // namespace DragRacing::Users
