#pragma once

#include <cstdint>
#include <vector>

#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"
#include "game/Cars/CarSaveData.h"

namespace DragRacing::Cars {

// The garage section of the shared save: the owned cars in the order they were added, the
// selected one and the garage's list filter.
class GarageSaveData {
public:
    static constexpr std::int32_t SerializeVersion = 1;

    std::int32_t Version = SerializeVersion;
    std::vector<CarSaveData> Cars;
    std::int32_t SelectedCar = -1; // index in Cars; -1 when none
    std::int32_t Filter = 0;       // GarageFilter; PowerIndex (0) in a version-0 record

    void Serialize(Engine::BinaryWriter& writer) const;
    static GarageSaveData Load(Engine::BinaryReader& reader);
};

} // namespace DragRacing::Cars
