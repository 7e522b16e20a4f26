#pragma once

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace Engine {

class GameObject;

// Position, rotation and scale of a game object relative to its parent.
class Transform final {
public:
    explicit Transform(GameObject& owner) : _owner(owner) {}

    GameObject& Owner() const { return _owner; }

    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position) { _localPosition = position; }
    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion rotation) { _localRotation = rotation; }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale) { _localScale = scale; }

    // World space, composed through the parents.
    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 LossyScale() const;

    // The world directions of the local axes (z forward, y up, x right).
    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    // Turns to look at a world point, keeping up as close to worldUp as it can; nothing when the
    // point is where the transform is.
    void LookAt(Vector3 target, Vector3 worldUp = Vector3::Up());
    // Turns towards a world rotation by at most maxDegrees.
    void RotateTowards(Quaternion target, float maxDegrees) { SetRotation(Quaternion::RotateTowards(Rotation(), target, maxDegrees)); }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const;
    Vector3 InverseTransformDirection(Vector3 world) const;

private:
    const Transform* ParentTransform() const;

    GameObject& _owner;
    Vector3 _localPosition{0, 0, 0};
    Quaternion _localRotation = Quaternion::Identity();
    Vector3 _localScale{1, 1, 1};
};

} // namespace Engine
