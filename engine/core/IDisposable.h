#pragma once

namespace Engine {

// Something that lets go of what it holds (subscriptions, handles) when asked; may be asked twice.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

} // namespace Engine
