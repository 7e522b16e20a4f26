#pragma once

namespace Korrin::Core {

// Scaled game time in seconds, for animation and gameplay code; a double, since a float
// loses whole milliseconds within a day of play.
class IGameTimeProvider {
public:
    virtual ~IGameTimeProvider() = default;
    virtual double Time() const = 0;
};

} // namespace Korrin::Core
