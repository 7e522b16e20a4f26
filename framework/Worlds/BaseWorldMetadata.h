#pragma once

namespace Korrin::Worlds {

// Per-world data of a game; the game derives its own record from this empty one.
class BaseWorldMetadata {
public:
    virtual ~BaseWorldMetadata() = default;
};

} // namespace Korrin::Worlds
