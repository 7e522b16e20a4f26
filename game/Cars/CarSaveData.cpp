/*
 * Converts a car to and from its binary save form. The stream holds the version, entity id,
 * selected slot, upgrade block and then the designs, with no field markers, so each write method
 * and its matching read method must keep the same order. Building save data from a car shares its
 * levels and designs instead of taking a snapshot, while Load creates new ones.
 */
#include "game/Cars/CarSaveData.h"

#include "game/Cars/CarData.h"
#include "game/Cars/CarEntity.h"


namespace DragRacing::Cars {

namespace {

// Three 32-bit numbers, 4 bytes each: layer, part and colour. It must follow any change to what
// WriteParts puts out per entry.
constexpr std::size_t PartEntrySize = 12;

void WriteLevel(Engine::BinaryWriter& writer, const CarUpgradeLevelData& level)
{
    writer.WriteInt32(level.Level);
    writer.WriteInt64(level.Installed.Ticks());
}

CarUpgradeLevelData ReadLevel(Engine::BinaryReader& reader)
{
    CarUpgradeLevelData level;
    level.Level = reader.ReadInt32();
    auto ticks = reader.ReadInt64();
    // The range is checked before a DateTime is made from the ticks, so a damaged value stops the
    // load with an error.
    if (ticks < Engine::DateTime::MinTicks || ticks > Engine::DateTime::MaxTicks)
        throw Engine::InvalidDataError("An upgrade's installed time lies outside the calendar.");
    level.Installed = Engine::DateTime(ticks);
    return level;
}

void WriteParts(Engine::BinaryWriter& writer, const CarPartDictionary* parts)
{
    // A missing map is written as a count of 0 and comes back as an empty map, not as a missing
    // one.
    writer.WriteInt32(parts ? static_cast<std::int32_t>(parts->size()) : 0);
    if (!parts) return;
    for (const auto& [layer, part] : *parts) {
        writer.WriteInt32(static_cast<std::int32_t>(layer));
        writer.WriteInt32(part.ID);
        writer.WriteInt32(part.ColorID);
    }
}

std::shared_ptr<CarPartDictionary> ReadParts(Engine::BinaryReader& reader)
{
    auto parts = std::make_shared<CarPartDictionary>();
    for (auto n = reader.ReadCount(PartEntrySize); n > 0; --n) {
        auto layer = static_cast<CarDesignLayers>(reader.ReadInt32());
        CarPartDesign part;
        part.ID = reader.ReadInt32();
        part.ColorID = reader.ReadInt32();
        parts->emplace(layer, part); // a repeated layer keeps its first entry
    }
    return parts;
}

} // namespace

// A car without an entity is saved under id 0.
CarSaveData::CarSaveData(const CarData& car)
    : CarEntityID(car.CarEntity ? car.CarEntity->ID() : 0), Upgrades(car.Upgrades), Designs(car.CarDesigns),
      SelectedDesign(car.SelectedDesignSlot())
{
}

void CarSaveData::Serialize(Engine::BinaryWriter& writer) const
{
    // The current format number is written, not the Version that was loaded, because the body
    // below is in the current form.
    writer.WriteInt32(SerializeVersion);
    writer.WriteInt32(CarEntityID);
    writer.WriteInt32(SelectedDesign);
    // Missing levels are written as default ones, since the reader expects the block to be there.
    SerializeUpgrades(writer, Upgrades ? *Upgrades : CarUpgradeLevels());
    writer.WriteInt32(Designs ? static_cast<std::int32_t>(Designs->size()) : 0);
    if (!Designs) return;
    // An empty entry is written as a default design, which keeps the later designs at their slots.
    for (const auto& design : *Designs) SerializeDesign(writer, design ? *design : CarDesign());
}

CarSaveData CarSaveData::Load(Engine::BinaryReader& reader)
{
    CarSaveData data;
    // The version has to be known first because LoadDesign decides by it which fields to read.
    data.Version = reader.ReadInt32();
    data.CarEntityID = reader.ReadInt32();
    data.SelectedDesign = reader.ReadInt32();
    data.Upgrades = LoadUpgrades(reader);
    // The smallest design of any version is its part count alone.
    auto count = reader.ReadCount(4);
    data.Designs = std::make_shared<DesignList>();
    data.Designs->reserve(static_cast<std::size_t>(count));
    for (std::int32_t slot = 0; slot < count; ++slot) {
        auto design = LoadDesign(reader, data.Version);
        // The slot number is not stored; a design's position in the list determines it.
        design->DesignSlot = slot;
        data.Designs->push_back(design);
    }
    return data;
}

void CarSaveData::SerializeUpgrades(Engine::BinaryWriter& writer, const CarUpgradeLevels& levels)
{
    writer.WriteInt32(CarUpgradeLevels::SerializeVersion);
    // The levels carry no names, so this order must match LoadUpgrades exactly. Each takes 12
    // bytes, and with the version the block is 4 + 7 * 12 = 88 bytes.
    for (const auto* level : {&levels.Engine, &levels.Transmission, &levels.Clutch, &levels.Intake, &levels.Suspension,
                              &levels.Tires, &levels.Nitro})
        WriteLevel(writer, *level);
}

std::shared_ptr<CarUpgradeLevels> CarSaveData::LoadUpgrades(Engine::BinaryReader& reader)
{
    // The value is not used, but it must be read to move on to the first level.
    reader.ReadInt32(); // block version: one form only
    auto levels = std::make_shared<CarUpgradeLevels>();
    for (auto* level : {&levels->Engine, &levels->Transmission, &levels->Clutch, &levels->Intake, &levels->Suspension,
                        &levels->Tires, &levels->Nitro})
        *level = ReadLevel(reader);
    return levels;
}

void CarSaveData::SerializeDesign(Engine::BinaryWriter& writer, const CarDesign& design)
{
    writer.WriteSingle(design.SuspensionHeight);
    writer.WriteInt32(design.WindowTransparency);
    WriteParts(writer, design.Parts.get());
}

std::shared_ptr<CarDesign> CarSaveData::LoadDesign(Engine::BinaryReader& reader, std::int32_t version)
{
    auto design = std::make_shared<CarDesign>();
    // Version 0 designs hold parts only, version 1 adds the suspension height and version 2 the
    // window transparency. Fields an older save lacks keep the CarDesign defaults, 0.75 and 0;
    // reading them anyway would take bytes that belong to the parts.
    if (version >= 1) design->SuspensionHeight = reader.ReadSingle();
    if (version >= 2) design->WindowTransparency = reader.ReadInt32();
    design->Parts = ReadParts(reader);
    return design;
}

} // namespace DragRacing::Cars
