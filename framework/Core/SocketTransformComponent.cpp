/*
 * Resolves a socket to a transform by scanning the entries in order and falling back to Default.
 */
#include "framework/Core/SocketTransformComponent.h"

namespace Korrin::Core {

Engine::Transform* SocketTransformComponent::GetTransform(const SocketTransformEntity* socket) const
{
    for (const auto& entry : Sockets) {
        const SocketTransform* s = entry.Get();
        if (!s) continue;
        const SocketTransformEntity* named = s->Socket().get();
        // Compares ids, not pointers, so two entity objects with id 7 match. Null matches just an
        // entry whose socket is null.
        bool same = (!named && !socket) || (named && socket && named->ID() == socket->ID());
        if (same) return &s->GetGameObject()->Transform();
    }
    return Default ? &Default->Transform() : nullptr;
}

} // namespace Korrin::Core
