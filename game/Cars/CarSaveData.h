#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"
#include "game/Cars/CarDesign.h"
#include "game/Cars/CarUpgradeLevels.h"

namespace DragRacing::Cars {

class CarData;

// One owned car in the garage record: the model's id, its upgrade levels and its design slots.
class CarSaveData {
public:
    static constexpr std::int32_t SerializeVersion = 2;
    using DesignList = std::vector<std::shared_ptr<CarDesign>>;

    std::int32_t Version = SerializeVersion;
    std::int32_t CarEntityID = 0;
    std::shared_ptr<CarUpgradeLevels> Upgrades = std::make_shared<CarUpgradeLevels>();
    std::shared_ptr<DesignList> Designs; // none: no design list
    std::int32_t SelectedDesign = 0;

    CarSaveData() = default;
    // Takes the car's own upgrade-levels object and design list, not copies.
    explicit CarSaveData(const CarData& car);

    void Serialize(Engine::BinaryWriter& writer) const;
    static CarSaveData Load(Engine::BinaryReader& reader);

    // The 88-byte upgrade-levels block; its leading version is read and ignored.
    static void SerializeUpgrades(Engine::BinaryWriter& writer, const CarUpgradeLevels& levels);
    static std::shared_ptr<CarUpgradeLevels> LoadUpgrades(Engine::BinaryReader& reader);
    // One design slot in the form of the given car record version (2: the whole design block).
    static void SerializeDesign(Engine::BinaryWriter& writer, const CarDesign& design);
    static std::shared_ptr<CarDesign> LoadDesign(Engine::BinaryReader& reader, std::int32_t version);
};

} // namespace DragRacing::Cars
