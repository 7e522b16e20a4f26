#pragma once

#include <cstdint>

#include "engine/core/DateTime.h"
#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"

namespace DragRacing::Services {

// The fuel service's only persistent state: when the last timed refill counted from.
class FuelServiceSaveData {
public:
    static constexpr std::int32_t SerializeVersion = 0;

    std::int32_t Version = 0;
    Engine::DateTime LastRefill; // 0 ticks (never refilled) by default; kind not stored

    void Serialize(Engine::BinaryWriter& writer) const;
    static FuelServiceSaveData Load(Engine::BinaryReader& reader);
};

} // namespace DragRacing::Services
