#pragma once

namespace Korrin::Worlds {

// How a map is loaded; each map handler reads its own kind.
class BaseMapHandlerData {
public:
    virtual ~BaseMapHandlerData() = default;
};

} // namespace Korrin::Worlds
