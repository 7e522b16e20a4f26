#pragma once

namespace Korrin::Core {

// Scaled game time in seconds, for animation and gameplay code.
class IGameTimeProvider {
public:
    virtual ~IGameTimeProvider() = default;
    virtual float Time() const = 0;
};

} // namespace Korrin::Core
