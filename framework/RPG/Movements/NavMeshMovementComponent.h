#pragma once

#include <vector>

#include "engine/core/NavMeshAgent.h"
#include "engine/core/Ref.h"
#include "framework/Architecture/IServiceLocatorStoredTypes.h"
#include "framework/RPG/Movements/MovementComponent.h"

namespace Korrin::RPG::Movements {

// Steers the actor's navigation-mesh agent instead of moving the transform; every command but
// Stay and TeleportTo is ignored while the agent is off the mesh.
class NavMeshMovementComponent : public MovementComponent, public Architecture::IServiceLocatorStoredTypes {
public:
    std::vector<Architecture::StoredType> StoredTypes() override;

    void InitializeDependencies() override;
    void ActualizeCurrentSpeed() override;
    void UpdateMovement(float deltaTime) override;
    void UpdateRotation(float deltaTime) override;
    void MoveToDirection(Engine::Vector3 direction, float deltaTime) override;
    void MoveTo(Engine::Vector3 position) override;
    void Stay() override;
    void TeleportTo(Engine::Vector3 position) override;

    // Set by the scene builder.
    Engine::Ref<Engine::NavMeshAgent> _navMeshAgent;
    bool _debugPath = false; // no editor here: nothing draws the path

protected:
    bool AgentOnMesh() const;
};

} // namespace Korrin::RPG::Movements
