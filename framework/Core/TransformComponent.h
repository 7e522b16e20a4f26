#pragma once

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "framework/Core/BaseActorComponent.h"
#include "framework/Core/ISerializableActorComponent.h"

namespace Korrin::Core {

// The actor's place in the world; saves and restores the world position and rotation.
class TransformComponent : public BaseActorComponent, public ISerializableActorComponent {
public:
    static constexpr std::int32_t SerializeVersion = 0;

    // The object whose transform this stands for (its own object when unset).
    Engine::Transform& CachedTransform() const;
    Engine::Vector3 Position() const { return CachedTransform().Position(); }
    void SetPosition(Engine::Vector3 position) { CachedTransform().SetPosition(position); }
    Engine::Quaternion Rotation() const { return CachedTransform().Rotation(); }
    void SetRotation(Engine::Quaternion rotation) { CachedTransform().SetRotation(rotation); }
    Engine::Vector3 Forward() const { return Rotation() * Engine::Vector3::Forward(); }
    Engine::Vector3 Up() const { return Rotation() * Engine::Vector3::Up(); }

    std::string SerializationID() const override { return BaseActorComponent::SerializationID(); }
    void Initialize() override;
    void SetSerializedData(const std::vector<std::uint8_t>& data) override;
    std::optional<std::vector<std::uint8_t>> GetSerializedData() override;

    // Set by the scene builder.
    Engine::Ref<Engine::GameObject> _cachedTransform;

private:
    std::optional<Engine::Vector3> _savedPosition;
    std::optional<Engine::Quaternion> _savedRotation;
};

} // namespace Korrin::Core
