/*
 * Packs a car's identity, power index and current design into a versioned gzip record and unpacks
 * it again. Serialize and Read must agree on field order, since the stream carries no field names.
 * Deserialize inflates the bytes, lets Read parse them and turns both exceptions and newer
 * versions into an empty result. Read also accepts the shorter layouts of versions 1 and 2.
 */
#include "game/Races/RaceLeaderboardData.h"

#include <cmath>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"
#include "engine/io/EndOfStream.h"
#include "engine/io/Gzip.h"
#include "game/Cars/CarEntity.h"

namespace DragRacing::Races {

namespace {

// Three int32 values: layer, part ID and color ID. Six four-byte fields come before the entries,
// so 24 layers take 24 + 24 * 12 = 312 bytes.
constexpr std::size_t PartEntryBytes = 12;

} // namespace

std::optional<std::vector<std::uint8_t>> RaceLeaderboardData::Serialize(const Cars::CarData* carData)
{
    if (!carData || !carData->CarEntity) return std::nullopt;

    Engine::BinaryWriter writer;
    // The version goes first because Read needs it to decide which fields follow.
    writer.WriteInt32(SerializeVersion);
    writer.WriteInt32(carData->CarEntity->ID());
    writer.WriteInt32(carData->PowerIndex());

    // A car whose selected slot has no design shows as a new, unpainted design.
    auto design = carData->GetCurrendDesign();
    // Declared outside the conditional expression because current may refer to it until the last
    // write.
    const Cars::CarDesign fallback;
    const Cars::CarDesign& current = design ? *design : fallback;
    writer.WriteSingle(current.SuspensionHeight);
    writer.WriteInt32(current.WindowTransparency);
    const auto* parts = current.Parts.get();
    // The count is written even without parts, as Read expects one in every record from version 2
    // on.
    writer.WriteInt32(parts ? static_cast<std::int32_t>(parts->size()) : 0);
    if (parts)
        for (const auto& [layer, part] : *parts) {
            writer.WriteInt32(static_cast<std::int32_t>(layer));
            writer.WriteInt32(part.ID);
            writer.WriteInt32(part.ColorID);
        }
    return Engine::Gzip::Compress(writer.Data());
}

std::optional<RaceLeaderboardData> RaceLeaderboardData::Deserialize(std::span<const std::uint8_t> compressedData)
{
    if (compressedData.empty()) return std::nullopt;
    try {
        // The size limit keeps a small compressed input from inflating into a huge buffer.
        const auto content = Engine::Gzip::Decompress(compressedData, MaxInflatedSize);
        bool newer = false;
        auto record = Read(content, newer);
        if (newer) return std::nullopt;
        return record;
    } catch (const std::exception& error) {
        Engine::Log::Warning(std::string("RaceLeaderboardData deserialization failed: ") + error.what());
        return std::nullopt;
    }
}

RaceLeaderboardData RaceLeaderboardData::Read(std::span<const std::uint8_t> content, bool& newer)
{
    Engine::BinaryReader reader(content);
    RaceLeaderboardData record;
    record._version = reader.ReadInt32();
    // A newer layout is reported through the flag instead of an exception, so Deserialize returns
    // none without logging a warning.
    if (record._version > SerializeVersion) {
        newer = true;
        return record;
    }
    record._carEntityId = reader.ReadInt32();
    record._powerIndex = reader.ReadInt32();
    // Version 1 ends after the power index, which leaves the design pointer null.
    if (record._version < 2) return record;

    const float suspensionHeight = reader.ReadSingle();
    if (!std::isfinite(suspensionHeight)) throw Engine::InvalidDataError("suspension height is not a number");
    // Version 2 has no transparency field. Reading one there would consume the part count and
    // shift everything after it.
    const std::int32_t windowTransparency = record._version == 3 ? reader.ReadInt32() : 0;

    auto design = std::make_shared<Cars::CarDesign>();
    design->DesignSlot = 0;
    design->SuspensionHeight = suspensionHeight;
    design->WindowTransparency = windowTransparency;
    // The record shares this object, so the parts added below also appear in its design.
    record._carDesign = design;

    const std::int32_t count = reader.ReadCount(PartEntryBytes);
    for (std::int32_t k = 0; k < count; ++k) {
        const auto layer = static_cast<Cars::CarDesignLayers>(reader.ReadInt32());
        Cars::CarPartDesign part;
        part.ID = reader.ReadInt32();
        part.ColorID = reader.ReadInt32();
        // emplace keeps the first entry and reports false for a repeated layer, which rejects the
        // whole record instead of choosing between two parts.
        if (!design->Parts->emplace(layer, part).second)
            throw Engine::InvalidDataError("design layer " + std::to_string(static_cast<std::int32_t>(layer))
                                           + " is given twice");
    }
    return record;
}

} // namespace DragRacing::Races
