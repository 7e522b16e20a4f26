#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "framework/Core/SocketTransformEntity.h"

namespace Korrin::Core {

// Marks its object as the transform of one socket.
class SocketTransform : public Engine::Component {
public:
    const std::shared_ptr<SocketTransformEntity>& Socket() const { return _socket; }

    // Set by the scene builder.
    std::shared_ptr<SocketTransformEntity> _socket;
};

} // namespace Korrin::Core
