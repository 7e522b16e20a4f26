#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/Core/BaseActorComponent.h"
#include "framework/Core/SocketTransform.h"

namespace Korrin::Core {

// Finds the transform an actor exposes for a socket, or its default one.
class SocketTransformComponent : public BaseActorComponent {
public:
    // The first entry naming the same socket id (a missing socket matches only an entry without
    // one); else Default. Nothing when neither is set.
    Engine::Transform* GetTransform(const SocketTransformEntity* socket) const;

    // Set by the scene builder.
    Engine::Ref<Engine::GameObject> Default;
    std::vector<Engine::Ref<SocketTransform>> Sockets;
};

} // namespace Korrin::Core
