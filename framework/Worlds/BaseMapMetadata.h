#pragma once

namespace Korrin::Worlds {

// Per-map data of a game; the game derives its own record from this empty one.
class BaseMapMetadata {
public:
    virtual ~BaseMapMetadata() = default;
};

} // namespace Korrin::Worlds
