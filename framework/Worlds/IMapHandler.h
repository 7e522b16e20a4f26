#pragma once

#include <functional>

namespace Korrin::Worlds {

// Loads and unloads a map described by handler data of kind D.
template <class D>
class IMapHandler {
public:
    using Completed = std::function<void(bool)>;

    virtual ~IMapHandler() = default;
    virtual void Load(const D& data, Completed completed) = 0;
    virtual void Unload(Completed completed) = 0;
};

} // namespace Korrin::Worlds
