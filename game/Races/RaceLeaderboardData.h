#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "game/Cars/CarData.h"
#include "game/Cars/CarDesign.h"

namespace DragRacing::Races {

// The car behind a leaderboard time: sent with the player's score, read back for the entries
// of other players. A record from the backend is outside input, so reading is strict.
class RaceLeaderboardData {
public:
    static constexpr std::int32_t SerializeVersion = 3;
    // A version 3 record with every known layer is 312 bytes; anything far beyond is not ours.
    static constexpr std::size_t MaxInflatedSize = 4096;

    std::int32_t Version() const { return _version; }
    std::int32_t CarEntityId() const { return _carEntityId; }
    std::int32_t PowerIndex() const { return _powerIndex; }
    // None for a version 1 record.
    const std::shared_ptr<Cars::CarDesign>& CarDesign() const { return _carDesign; }

    // None without a car or a car entity.
    static std::optional<std::vector<std::uint8_t>> Serialize(const Cars::CarData* carData);
    // None for an empty input or a newer version; none with a warning for a damaged record.
    static std::optional<RaceLeaderboardData> Deserialize(std::span<const std::uint8_t> compressedData);

private:
    static RaceLeaderboardData Read(std::span<const std::uint8_t> content, bool& newer);

    std::int32_t _version = 0;
    std::int32_t _carEntityId = 0;
    std::int32_t _powerIndex = 0;
    std::shared_ptr<Cars::CarDesign> _carDesign;
};

} // namespace DragRacing::Races
