#pragma once

namespace Korrin::Worlds {

// Per-location data of a game; the game derives its own record from this empty one.
class BaseLocationMetadata {
public:
    virtual ~BaseLocationMetadata() = default;
};

} // namespace Korrin::Worlds
