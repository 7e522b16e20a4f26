/*
 * Moves an object in a straight line towards a destination that was snapped to the mesh when it
 * was set. Every movement first passes IsOnNavMesh, so a disabled agent, or one off the mesh,
 * stays put and refuses new destinations.
 */
#include "engine/core/NavMeshAgent.h"

#include "engine/core/GameObject.h"
#include "engine/core/NavMesh.h"
#include "engine/core/Time.h"

namespace Engine {

bool NavMeshAgent::IsOnNavMesh() const
{
    if (!IsActiveAndEnabled()) return false;
    // Scripted state replaces the position test but can't put a disabled agent on the mesh.
    if (_onMeshOverride) return *_onMeshOverride;
    return NavMesh::Current().Contains(Transform().Position());
}

bool NavMeshAgent::SetDestination(Vector3 destination)
{
    if (!IsOnNavMesh()) return false;
    _destination = NavMesh::Current().ClosestPoint(destination);
    return true;
}

void NavMeshAgent::ResetPath()
{
    _destination.reset();
    _scriptedPath.clear();
}

void NavMeshAgent::Move(Vector3 offset)
{
    if (!IsOnNavMesh()) return;
    const Vector3 target = Transform().Position() + offset;
    // Scripted state skips the snap, so the object may leave the walkable area.
    Transform().SetPosition(_onMeshOverride ? target : NavMesh::Current().ClosestPoint(target));
}

std::vector<Vector3> NavMeshAgent::Corners() const
{
    if (!_scriptedPath.empty()) return _scriptedPath;
    if (!_destination) return {};
    return {Transform().Position(), *_destination};
}

void NavMeshAgent::OnUpdate()
{
    // A scripted path holds the object still, even with a destination set.
    if (IsStopped || !_destination || !_scriptedPath.empty() || !IsOnNavMesh()) return;
    Transform().SetPosition(Vector3::MoveTowards(Transform().Position(), *_destination, Speed * static_cast<float>(Time::DeltaTime())));
}

// The clone takes the settings but starts with no destination or scripted path.
Component* NavMeshAgent::CloneTo(GameObject& clone) const
{
    auto* copy = clone.AddComponent<NavMeshAgent>();
    copy->Speed = Speed;
    copy->AngularSpeed = AngularSpeed;
    copy->IsStopped = IsStopped;
    copy->_onMeshOverride = _onMeshOverride;
    return copy;
}

} // namespace Engine
