#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "game/Cars/CarData.h"
#include "game/Cars/CarDesign.h"
#include "game/Users/UserProfile.h"

namespace DragRacing::Users {

// The custom data the game keeps on the backend: personal bests and the showcase car (its id,
// power index and current design), a little-endian record inside a gzip stream. Other players'
// blobs are outside input: the reader answers none for anything it cannot trust.
class UserProfileCustomData {
public:
    static constexpr std::int32_t SerializeVersion = 2;
    // Far above any real record (a few hundred bytes), so a gzip bomb stops early.
    static constexpr std::size_t MaxInflatedSize = 64u * 1024u;

    std::int32_t Version = 0;
    PersonalBestTimes PersonalBest;
    std::int32_t CarEntityId = 0;
    std::int32_t PowerIndex = 0;
    std::shared_ptr<Cars::CarDesign> CarDesign;

    // None without a car or without its model. Only real times (finite, above 0) are written.
    static std::optional<std::vector<std::uint8_t>> Serialize(const PersonalBestTimes* personalBest,
                                                             const Cars::CarData* carData);
    // None (and a warning) for an empty, damaged or newer blob.
    static std::optional<UserProfileCustomData> Deserialize(std::span<const std::uint8_t> compressedData);
};

// A time that can be a personal best: finite and above 0. Anything else counts as no entry.
inline bool IsPersonalBestTime(float seconds) { return seconds > 0.0f && seconds < std::numeric_limits<float>::infinity(); }

} // namespace DragRacing::Users
