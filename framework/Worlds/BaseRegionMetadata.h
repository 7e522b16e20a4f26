#pragma once

namespace Korrin::Worlds {

// Per-region data of a game; the game derives its own record from this empty one.
class BaseRegionMetadata {
public:
    virtual ~BaseRegionMetadata() = default;
};

} // namespace Korrin::Worlds
