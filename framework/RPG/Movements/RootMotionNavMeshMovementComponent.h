#pragma once

#include <vector>

#include "engine/core/NavMeshAgent.h"
#include "engine/core/Ref.h"
#include "framework/Architecture/IServiceLocatorStoredTypes.h"
#include "framework/RPG/Movements/MovementComponent.h"

namespace Korrin::RPG::Movements {

// Leaves the translation to the character's animation: keeps the agent's speeds and the
// InMovement flag the animation reads, and turns the actor along the agent's path.
class RootMotionNavMeshMovementComponent : public MovementComponent, public Architecture::IServiceLocatorStoredTypes {
public:
    std::vector<Architecture::StoredType> StoredTypes() override;

    void InitializeDependencies() override;
    void ActualizeCurrentSpeed() override;
    void UpdateMovement(float deltaTime) override;
    void UpdateRotation(float deltaTime) override;
    void MoveToDirection(Engine::Vector3 direction, float deltaTime) override;
    // Hands the point to MoveToDirection with no time step: the animation does the walking.
    void MoveTo(Engine::Vector3 position) override;
    void Stay() override;
    void TeleportTo(Engine::Vector3 position) override { MovementComponent::TeleportTo(position); }

    // Set by the scene builder.
    Engine::Ref<Engine::NavMeshAgent> _navMeshAgent;
    bool IgnoreMovementSpeed = false; // kept for content; not consulted

protected:
    bool AgentOnMesh() const;
};

} // namespace Korrin::RPG::Movements
