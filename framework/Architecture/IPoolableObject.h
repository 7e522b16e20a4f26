#pragma once

namespace Korrin::Architecture {

// An object that knows its pool and can go back to it.
class IPoolableObject {
public:
    virtual ~IPoolableObject() = default;
    virtual void ReturnToObjectPool() = 0;
};

} // namespace Korrin::Architecture
