#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/io/Digest.h"
#include "game/Simulation/CarState.h"

namespace DragRacing {
class CarSimulation;
}

namespace DragRacing::Races {

// The record that lets the backend check an online run: the car's statistics and its state at
// the moment of writing, followed by a SHA-1 digest, all in one gzip stream.
class RaceResultRecord {
public:
    static constexpr std::uint8_t FormatVersion = 1;

    struct Statistics {
        float RaceTime = 0;
        float ZeroToHundredTime = 0;
        float ZeroToSixtyTime = 0;
        float MaxSpeed = 0;
    };

    // The gzip stream of the fields and their digest.
    static std::vector<std::uint8_t> Write(const std::string& applicationVersion, const Statistics& statistics,
                                           const Simulation::CarState& state, const std::string& raceName,
                                           float raceDistanceMeters, std::int32_t integrityConstant);
    // The fields before compression, digest included.
    static std::vector<std::uint8_t> Build(const std::string& applicationVersion, const Statistics& statistics,
                                           const Simulation::CarState& state, const std::string& raceName,
                                           float raceDistanceMeters, std::int32_t integrityConstant);
    // The record of a car's run as it stands now (the car keeps moving after its finish), with the
    // integrity constant of the current settings. Sent with an online score.
    static std::vector<std::uint8_t> Serialize(const CarSimulation& car, const std::string& raceName,
                                               const std::string& applicationVersion);
    // SHA-1 of the fields followed by the constant's four little-endian bytes.
    static Engine::Digest::Sha1Hash ComputeDigest(const std::vector<std::uint8_t>& fields,
                                                  std::int32_t integrityConstant);
};

} // namespace DragRacing::Races
