/*
 * Two variants of MovementComponent that work through a navigation-mesh agent. In the first,
 * commands become agent destinations and the agent does the walking. In the second, commands only
 * set the goal and the InMovement flag, and the agent serves for its speeds, stop flag and path.
 * Both replace the base UpdateMovement, so the straight-line UpdatePosition is not run, and both
 * turn towards the agent's next path corner before any look target.
 */
#include "framework/RPG/Movements/NavMeshMovementComponent.h"

#include "framework/RPG/Movements/RootMotionNavMeshMovementComponent.h"

namespace Korrin::RPG::Movements {

namespace {
// The agent's next corner when it is walking a path; false when off the mesh, stopped or pathless.
bool NextCorner(const Engine::NavMeshAgent& agent, Engine::Vector3& corner)
{
    if (!agent.IsOnNavMesh() || agent.IsStopped || !agent.HasPath()) return false;
    const auto corners = agent.Corners();
    // The corner to head for is the second one, so a path needs at least two.
    if (corners.size() <= 1) return false;
    corner = corners[1];
    return true;
}

void SetAgentSpeeds(Engine::NavMeshAgent* agent, float speed, float angularSpeed)
{
    if (!agent) return;
    agent->Speed = speed;
    agent->AngularSpeed = angularSpeed;
}
} // namespace

std::vector<Architecture::StoredType> NavMeshMovementComponent::StoredTypes()
{
    // Listed under the base type, so that code asking for a MovementComponent need not know which
    // variant the actor has.
    return {Architecture::StoredType::Of<MovementComponent>(this)};
}

bool NavMeshMovementComponent::AgentOnMesh() const { return _navMeshAgent && _navMeshAgent->IsOnNavMesh(); }

void NavMeshMovementComponent::InitializeDependencies()
{
    MovementComponent::InitializeDependencies();
    // Only the instance with authority runs its agent; elsewhere it would compete for the
    // transform.
    if (_navMeshAgent) _navMeshAgent->SetEnabled(HasStateAuthority());
}

void NavMeshMovementComponent::ActualizeCurrentSpeed()
{
    // The base call works out CurrentSpeed, so it has to come before the agent is given its
    // speeds.
    MovementComponent::ActualizeCurrentSpeed();
    SetAgentSpeeds(_navMeshAgent.Get(), CurrentSpeed, RotationSpeed());
}

void NavMeshMovementComponent::UpdateMovement(float deltaTime)
{
    ActualizeCurrentSpeed();
    if (AgentOnMesh()) {
        // The flag is rewritten every frame from CanUpdatePosition, so Stay holds through its
        // destination, the actor's own position, rather than through the flag it sets.
        _navMeshAgent->IsStopped = !CanUpdatePosition();
        if (auto* target = FollowTarget()) {
            _moveToPosition = target->Position();
            _navMeshAgent->SetDestination(_moveToPosition);
        }
        if (CanUpdateRotation()) UpdateRotation(deltaTime);
    }
    // This runs off the mesh too, so InMovement keeps reflecting displacement from other causes.
    RecordDisplacement(true);
}

void NavMeshMovementComponent::UpdateRotation(float deltaTime)
{
    Engine::Vector3 corner;
    // While a path is being walked its corner replaces the look point, including one set by
    // LookTo. Once stopped or pathless, the actor faces its look target or, without one, the last
    // point stored.
    if (_navMeshAgent && NextCorner(*_navMeshAgent, corner)) _lookToPosition = corner;
    else if (auto* target = LookTarget()) _lookToPosition = target->Position();
    MovementComponent::UpdateRotation(deltaTime);
}

void NavMeshMovementComponent::MoveToDirection(Engine::Vector3 direction, float deltaTime)
{
    if (!AgentOnMesh() || !CanMove()) return;
    _navMeshAgent->IsStopped = false;
    MovementComponent::MoveToDirection(direction, deltaTime);
    // The agent is shifted at once by the same offset the base call used for the goal: at speed 4
    // and 0.02 s, 0.08 units along a unit direction. Setting the destination to that goal replaces
    // any earlier path, which would otherwise pull the actor back.
    _navMeshAgent->Move(direction * CurrentSpeed * deltaTime);
    _navMeshAgent->SetDestination(_moveToPosition);
}

void NavMeshMovementComponent::MoveTo(Engine::Vector3 position)
{
    _followTarget = nullptr;
    // Off the mesh the goal is only stored; the agent gets no destination.
    _moveToPosition = position;
    if (!AgentOnMesh()) return;
    _navMeshAgent->IsStopped = false;
    _navMeshAgent->SetDestination(position);
}

void NavMeshMovementComponent::Stay()
{
    MovementComponent::Stay();
    if (!AgentOnMesh()) return;
    _navMeshAgent->IsStopped = true;
    _navMeshAgent->SetDestination(CachedTransform().Position());
}

void NavMeshMovementComponent::TeleportTo(Engine::Vector3 position)
{
    auto* agent = _navMeshAgent.Get();
    // The agent is off while the transform jumps, so it can't hold on to the old place, and
    // listeners to Teleported run in that state. Its earlier setting is then restored, so an agent
    // disabled for lack of authority stays disabled.
    const bool enabled = agent && agent->Enabled();
    if (agent) agent->SetEnabled(false);
    MovementComponent::TeleportTo(position);
    if (agent) agent->SetEnabled(enabled);
}

// --- Root motion ---

std::vector<Architecture::StoredType> RootMotionNavMeshMovementComponent::StoredTypes()
{
    return {Architecture::StoredType::Of<MovementComponent>(this)};
}

bool RootMotionNavMeshMovementComponent::AgentOnMesh() const { return _navMeshAgent && _navMeshAgent->IsOnNavMesh(); }

void RootMotionNavMeshMovementComponent::InitializeDependencies()
{
    MovementComponent::InitializeDependencies();
    if (_navMeshAgent) _navMeshAgent->SetEnabled(HasStateAuthority());
}

void RootMotionNavMeshMovementComponent::ActualizeCurrentSpeed()
{
    MovementComponent::ActualizeCurrentSpeed();
    SetAgentSpeeds(_navMeshAgent.Get(), CurrentSpeed, RotationSpeed());
}

void RootMotionNavMeshMovementComponent::UpdateMovement(float deltaTime)
{
    ActualizeCurrentSpeed();
    if (AgentOnMesh()) {
        _navMeshAgent->IsStopped = !CanUpdatePosition();
        if (CanUpdateRotation()) UpdateRotation(deltaTime);
    }
    // InMovement is left to the commands here. The animation reads the flag to start walking, so
    // deriving it from displacement would keep a standing actor standing.
    RecordDisplacement(false);
}

void RootMotionNavMeshMovementComponent::UpdateRotation(float deltaTime)
{
    Engine::Vector3 corner;
    if (_navMeshAgent && NextCorner(*_navMeshAgent, corner)) _lookToPosition = corner;
    else if (auto* target = LookTarget()) _lookToPosition = target->Position();
    MovementComponent::UpdateRotation(deltaTime);
}

void RootMotionNavMeshMovementComponent::MoveToDirection(Engine::Vector3 direction, float deltaTime)
{
    if (!AgentOnMesh() || !CanMove()) return;
    // The base call only sets the goal; raising the flag is what sets the animation walking, and
    // no move is given to the agent.
    MovementComponent::MoveToDirection(direction, deltaTime);
    SetInMovement(true);
}

void RootMotionNavMeshMovementComponent::MoveTo(Engine::Vector3 position) { MoveToDirection(position, 0); }

void RootMotionNavMeshMovementComponent::Stay()
{
    MovementComponent::Stay();
    if (AgentOnMesh()) SetInMovement(false);
}

} // namespace Korrin::RPG::Movements
