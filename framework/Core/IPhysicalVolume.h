/*
 * Lets a caller switch a volume's state without knowing the concrete class.
 */
#pragma once

namespace Korrin::Core {

class IPhysicalVolume {
public:
    virtual ~IPhysicalVolume() = default;
    virtual void SetState(bool state) = 0;
};

} // namespace Korrin::Core
