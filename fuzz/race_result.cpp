// The race-result record the backend checks: whatever fields a run ends with, the record
// inflates within the backend's bounds, holds exactly those fields, and its digest verifies.
#include <cstring>

#include "engine/io/BinaryReader.h"
#include "engine/io/Gzip.h"
#include "fuzz/FuzzSupport.h"
#include "game/Races/RaceResultRecord.h"
#include "game/Simulation/CarState.h"

using DragRacing::Races::RaceResultRecord;

namespace {

// Compares the stored bits because == is wrong for this purpose: a NaN would differ from itself,
// and 0.0 would match -0.0 although their bytes differ.
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The backend reads the texts as raw bytes, so they are compared unrepaired.
std::string RawText(Engine::BinaryReader& reader)
{
    // The sign is checked before the cast, since -1 as a size_t would become an enormous length.
    const auto length = reader.ReadInt32();
    Fuzz::Require(length >= 0, "a negative text length");
    auto bytes = reader.ReadBytes(static_cast<std::size_t>(length));
    return {bytes.begin(), bytes.end()};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz::QuietSetUp();
    // The fields come from the input; a short input leaves the rest at zero.
    std::vector<std::uint8_t> padded(data, data + size);
    // The fixed fields take 59 bytes: two length bytes, twelve floats, two integers and a flag.
    // Padding to 64 therefore lets every read below succeed and leaves at least 5 bytes for the
    // texts.
    padded.resize(std::max<std::size_t>(size, 64), 0);
    Engine::BinaryReader in(padded);
    const std::size_t versionLength = in.ReadByte() % 40;
    const std::size_t nameLength = in.ReadByte() % 40;
    // Braced initialisers are evaluated left to right, so the four reads take their bytes in
    // member order.
    RaceResultRecord::Statistics statistics{in.ReadSingle(), in.ReadSingle(), in.ReadSingle(), in.ReadSingle()};
    DragRacing::Simulation::CarState state;
    state.Time = in.ReadSingle();
    state.Pos = in.ReadSingle();
    state.Vel = in.ReadSingle();
    state.Accel = in.ReadSingle();
    state.RPM = in.ReadSingle();
    state.Gear = in.ReadInt32();
    state.NitroActive = in.ReadBoolean();
    state.NitroLeft = in.ReadSingle();
    state.NitroProgress = in.ReadSingle();
    const float distance = in.ReadSingle();
    const std::int32_t constant = in.ReadInt32();
    std::string tail(reinterpret_cast<const char*>(padded.data() + in.Position()), in.Remaining());
    const std::string version = tail.substr(0, versionLength);
    // substr throws when its start lies past the end, hence the min. With a 5-byte tail and a
    // version length of 12, the version takes all 5 bytes and the name starts at 5, empty.
    const std::string name = tail.substr(std::min(tail.size(), versionLength), nameLength);

    const auto record = RaceResultRecord::Write(version, statistics, state, name, distance, constant);
    std::vector<std::uint8_t> fields;
    try {
        // The cap leaves ample room: with both texts at their longest, 39 bytes, the fields come
        // to 140 bytes and the digest adds 20.
        fields = Engine::Gzip::Decompress(record, 4096);
    } catch (const Engine::GzipError& error) {
        Fuzz::Fail(std::string("a race-result record doesn't inflate: ") + error.what());
    }
    // Also keeps the end() - 20 below inside the buffer and leaves a body of at least one byte.
    Fuzz::Require(fields.size() > 20, "a race-result record without its digest");
    std::vector<std::uint8_t> body(fields.begin(), fields.end() - 20);
    // The constant goes into the digest but isn't among the fields read back below, so the check
    // needs the same value that was given to Write.
    const auto digest = RaceResultRecord::ComputeDigest(body, constant);
    Fuzz::Require(std::equal(digest.begin(), digest.end(), fields.end() - 20), "the digest doesn't verify");
    // The reader has no field names to go by, so the checks from here on must follow the order in
    // which the fields were written.
    Engine::BinaryReader out(body);
    Fuzz::Require(out.ReadByte() == RaceResultRecord::FormatVersion, "the format version");
    Fuzz::Require(RawText(out) == version, "the application version");
    for (float expected : {statistics.RaceTime, statistics.ZeroToHundredTime, statistics.ZeroToSixtyTime, statistics.MaxSpeed,
                           state.Time, state.Pos, state.Vel, state.Accel, state.RPM})
        Fuzz::Require(SameBits(out.ReadSingle(), expected), "a statistic or state field");
    Fuzz::Require(out.ReadInt32() == state.Gear, "the gear");
    Fuzz::Require(out.ReadBoolean() == state.NitroActive, "the nitro flag");
    Fuzz::Require(SameBits(out.ReadSingle(), state.NitroLeft) && SameBits(out.ReadSingle(), state.NitroProgress), "the nitro");
    Fuzz::Require(RawText(out) == name, "the race name");
    // The left side of && runs first, so Remaining is asked after the last float is consumed, and
    // any extra byte before the digest fails.
    Fuzz::Require(SameBits(out.ReadSingle(), distance) && out.Remaining() == 0, "the distance ends the record");
    return 0;
}
