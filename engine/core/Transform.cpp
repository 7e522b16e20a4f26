/*
 * Converts points, directions, rotations and scales between a game object's space and the world.
 * Only local values are stored, so each world query climbs the parent chain anew, and the world
 * setters convert their argument into the parent's space first. Without a parent, local and world
 * values are the same.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

namespace Engine {

namespace {
Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
Vector3 Divide(Vector3 a, Vector3 b)
{
    // A zero scale flattens its axis and can't be undone, so that coordinate comes back as 0
    // instead of infinity or NaN.
    auto safe = [](float n, float d) { return d == 0 ? 0.0f : n / d; };
    return {safe(a.x, b.x), safe(a.y, b.y), safe(a.z, b.z)};
}
} // namespace

const Transform* Transform::ParentTransform() const
{
    GameObject* parent = _owner.Parent();
    return parent ? &parent->Transform() : nullptr;
}

Vector3 Transform::TransformPoint(Vector3 local) const
{
    // Scale, rotate, then move: with scale 2, no rotation and position (5, 0, 0), local (1, 0, 0)
    // becomes (7, 0, 0).
    Vector3 inParent = _localRotation * Scale(local, _localScale) + _localPosition;
    const Transform* parent = ParentTransform();
    return parent ? parent->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const
{
    const Transform* parent = ParentTransform();
    // The outermost parent is undone first, then this transform's own steps in reverse order.
    Vector3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    return Divide(Quaternion::Inverse(_localRotation) * (inParent - _localPosition), _localScale);
}

Vector3 Transform::TransformDirection(Vector3 local) const { return Rotation() * local; }

Vector3 Transform::InverseTransformDirection(Vector3 world) const { return Quaternion::Inverse(Rotation()) * world; }

Vector3 Transform::Position() const
{
    const Transform* parent = ParentTransform();
    return parent ? parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(Vector3 position)
{
    const Transform* parent = ParentTransform();
    _localPosition = parent ? parent->InverseTransformPoint(position) : position;
}

Quaternion Transform::Rotation() const
{
    const Transform* parent = ParentTransform();
    return parent ? parent->Rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(Quaternion rotation)
{
    const Transform* parent = ParentTransform();
    // Solves parent * local = world for local; quaternion products don't commute, so the inverse
    // must stand on the left.
    _localRotation = parent ? Quaternion::Inverse(parent->Rotation()) * rotation : rotation;
}

Vector3 Transform::LossyScale() const
{
    const Transform* parent = ParentTransform();
    return parent ? Scale(parent->LossyScale(), _localScale) : _localScale;
}

void Transform::LookAt(Vector3 target, Vector3 worldUp)
{
    const Vector3 direction = target - Position();
    if (direction.SqrMagnitude() < 1e-10f) return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

} // namespace Engine
