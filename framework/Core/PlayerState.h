/*
 * A polymorphic base with a virtual destructor and no data or behaviour.
 */
#pragma once

namespace Korrin::Core {

class PlayerState {
public:
    virtual ~PlayerState() = default;
};

} // namespace Korrin::Core
