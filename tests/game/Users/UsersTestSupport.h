/*
 * Builds the inputs that user tests feed to the game: a level that the test can change, and a
 * custom-data blob. BlobFields holds the blob's values, RawBlob writes them out in a fixed order,
 * and Blob gzips the result. A test that wants damaged content can alter the raw bytes before
 * compressing them itself.
 */
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/io/BinaryWriter.h"
#include "engine/io/Gzip.h"
#include "game/Users/ILocalUserLevelProvider.h"
#include "game/Users/RaceLength.h"

namespace UsersTesting {

// A level provider the test moves by hand.
class TestLevelProvider final : public DragRacing::Users::ILocalUserLevelProvider {
public:
    explicit TestLevelProvider(std::int32_t level) : level(level) {}
    std::int32_t LocalUserLevel() const override { return level; }
    Engine::Event<std::int32_t>& OnLocalUserLevelChanged() override { return changed; }
    void Set(std::int32_t value)
    {
        // Stored before the event goes out, so a handler that asks for the level gets the new one.
        // Setting the same level again raises the event too.
        level = value;
        changed.Raise(value);
    }

    std::int32_t level;
    Engine::Event<std::int32_t> changed;
};

// A custom-data blob written field by field, so tests can make any version or any damage.
struct BlobFields {
    std::int32_t version = 2;
    std::vector<std::pair<std::int32_t, float>> bests;
    std::int32_t carEntityId = 1;
    std::int32_t powerIndex = 300;
    float suspensionHeight = 0.5f;
    std::int32_t windowTransparency = 2;
    std::vector<std::array<std::int32_t, 3>> parts; // layer, part, colour
};

inline std::vector<std::uint8_t> RawBlob(const BlobFields& f)
{
    Engine::BinaryWriter w;
    w.WriteInt32(f.version);
    w.WriteInt32(static_cast<std::int32_t>(f.bests.size()));
    for (auto [length, time] : f.bests) {
        w.WriteInt32(length);
        w.Write(time);
    }
    w.WriteInt32(f.carEntityId);
    w.WriteInt32(f.powerIndex);
    w.Write(f.suspensionHeight);
    // Version 2 alone carries the window transparency. With any other number, 1 or 3 alike, the
    // part count follows the suspension height directly, so later fields sit four bytes earlier.
    if (f.version == 2) w.WriteInt32(f.windowTransparency);
    w.WriteInt32(static_cast<std::int32_t>(f.parts.size()));
    for (const auto& part : f.parts)
        for (auto v : part) w.WriteInt32(v);
    return w.Data();
}

inline std::vector<std::uint8_t> Blob(const BlobFields& f) { return Engine::Gzip::Compress(RawBlob(f)); }

} // namespace UsersTesting
