/*
 * Builds the binary result of a race run and seals it with a digest. Serialize gathers the values
 * from the car and the settings and passes them to Write, which compresses what Build lays out.
 * Build writes the fields in a fixed order, has ComputeDigest hash them with the integrity
 * constant and appends the hash. The digest therefore covers the uncompressed bytes.
 */
#include "game/Races/RaceResultRecord.h"

#include "engine/io/BinaryWriter.h"
#include "engine/io/Gzip.h"
#include "game/Game/CarSimulation.h"
#include "game/Races/RaceResultSettings.h"

namespace DragRacing::Races {

std::vector<std::uint8_t> RaceResultRecord::Build(const std::string& applicationVersion, const Statistics& statistics,
                                                  const Simulation::CarState& state, const std::string& raceName,
                                                  float raceDistanceMeters, std::int32_t integrityConstant)
{
    Engine::BinaryWriter writer;
    // The order and width of these writes are the format, so any change to them needs a matching
    // change in whatever reads the record. The version byte comes first and is covered by the
    // digest too.
    writer.WriteByte(FormatVersion);
    writer.WriteInt32PrefixedString(applicationVersion);
    writer.WriteSingle(statistics.RaceTime);
    writer.WriteSingle(statistics.ZeroToHundredTime);
    writer.WriteSingle(statistics.ZeroToSixtyTime);
    writer.WriteSingle(statistics.MaxSpeed);
    writer.WriteSingle(state.Time);
    writer.WriteSingle(state.Pos);
    writer.WriteSingle(state.Vel);
    writer.WriteSingle(state.Accel);
    writer.WriteSingle(state.RPM);
    writer.WriteInt32(state.Gear);
    writer.WriteBoolean(state.NitroActive);
    writer.WriteSingle(state.NitroLeft);
    writer.WriteSingle(state.NitroProgress);
    writer.WriteInt32PrefixedString(raceName);
    writer.WriteSingle(raceDistanceMeters);

    auto fields = writer.Take();
    // Computed before the append, so the digest covers the fields but not itself. Its 20 bytes end
    // the record, and a checker has to split them off before hashing.
    const auto digest = ComputeDigest(fields, integrityConstant);
    fields.insert(fields.end(), digest.begin(), digest.end());
    return fields;
}

std::vector<std::uint8_t> RaceResultRecord::Write(const std::string& applicationVersion, const Statistics& statistics,
                                                  const Simulation::CarState& state, const std::string& raceName,
                                                  float raceDistanceMeters, std::int32_t integrityConstant)
{
    return Engine::Gzip::Compress(
        Build(applicationVersion, statistics, state, raceName, raceDistanceMeters, integrityConstant));
}

std::vector<std::uint8_t> RaceResultRecord::Serialize(const CarSimulation& car, const std::string& raceName,
                                                      const std::string& applicationVersion)
{
    // Initialized by position: the order must match the members of Statistics, as swapped floats
    // would still compile.
    const Statistics statistics{car.RaceTime(), car.ZeroToHundredTime(), car.ZeroToSixtyTime(), car.MaxSpeed()};
    const Simulation::SimContext context = car.SimContext();
    // A car without a simulation state is recorded with a default one, so the layout stays the
    // same.
    const Simulation::CarState state = context.State ? *context.State : Simulation::CarState{};
    return Write(applicationVersion, statistics, state, raceName, car.RaceDistanceMeters,
                 RaceResultSettings::Current()->IntegrityConstant);
}

Engine::Digest::Sha1Hash RaceResultRecord::ComputeDigest(const std::vector<std::uint8_t>& fields,
                                                         std::int32_t integrityConstant)
{
    // A separate buffer keeps the constant out of the record; only its effect on the hash is sent.
    Engine::BinaryWriter salted;
    salted.WriteBytes(fields);
    salted.WriteInt32(integrityConstant);
    return Engine::Digest::Sha1(salted.Data());
}

} // namespace DragRacing::Races
