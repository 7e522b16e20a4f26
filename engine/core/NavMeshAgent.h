#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace Engine {

// The stand-in for a navigation-mesh agent on the runtime's NavMesh. No pathfinding and no
// avoidance: unless a path is scripted through SetPath, the path is the straight line from the
// object to its destination, and every frame an agent that is enabled, on the mesh and not
// stopped moves along it at Speed. On-mesh state can be scripted with SetOnNavMesh.
class NavMeshAgent final : public Component {
public:
    float Speed = 3.5f;
    float AngularSpeed = 120.0f; // degrees per second; the stand-in doesn't turn the object

    bool IsOnNavMesh() const;
    // Scripted on-mesh state; none follows the mesh (the object's position is inside it).
    void SetOnNavMesh(std::optional<bool> onMesh) { _onMeshOverride = onMesh; }

    bool IsStopped = false;
    bool HasPath() const { return _destination.has_value() || !_scriptedPath.empty(); }
    const std::optional<Vector3>& Destination() const { return _destination; }
    bool SetDestination(Vector3 destination);
    void ResetPath();
    // Moves the object by offset at once, kept on the mesh.
    void Move(Vector3 offset);
    // The corners from the object onwards: the scripted ones, else the object and its destination.
    std::vector<Vector3> Corners() const;
    void SetPath(std::vector<Vector3> corners) { _scriptedPath = std::move(corners); }

protected:
    void OnUpdate() override;
    Component* CloneTo(GameObject& clone) const override;

private:
    std::optional<Vector3> _destination;
    std::vector<Vector3> _scriptedPath;
    std::optional<bool> _onMeshOverride;
};

} // namespace Engine
