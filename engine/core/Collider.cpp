#include "engine/core/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/PhysicsWorld.h"

namespace Engine {

namespace {
float Clamp(float v, float lo, float hi) { return std::max(lo, std::min(v, hi)); }
} // namespace

Vector3 Collider::WorldCenter() const { return Transform().TransformPoint(Center); }

float Collider::WorldRadius() const
{
    Vector3 scale = Transform().LossyScale();
    return Radius * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
}

Vector3 Collider::WorldHalfExtents() const
{
    Vector3 scale = Transform().LossyScale();
    return {std::fabs(Size.x * scale.x) * 0.5f, std::fabs(Size.y * scale.y) * 0.5f, std::fabs(Size.z * scale.z) * 0.5f};
}

Vector3 Collider::ClosestPoint(Vector3 point) const
{
    Vector3 center = WorldCenter();
    if (Shape == ShapeType::Box) {
        Vector3 h = WorldHalfExtents();
        return {Clamp(point.x, center.x - h.x, center.x + h.x), Clamp(point.y, center.y - h.y, center.y + h.y),
                Clamp(point.z, center.z - h.z, center.z + h.z)};
    }
    Vector3 offset = point - center;
    float radius = WorldRadius();
    if (offset.SqrMagnitude() <= radius * radius) return point;
    return center + offset.Normalized() * radius;
}

bool Collider::OverlapsSphere(Vector3 center, float radius) const
{
    Vector3 nearest = ClosestPoint(center);
    return (nearest - center).SqrMagnitude() <= radius * radius;
}

bool Collider::Overlaps(const Collider& other) const
{
    if (other.Shape == ShapeType::Sphere) return OverlapsSphere(other.WorldCenter(), other.WorldRadius());
    if (Shape == ShapeType::Sphere) return other.OverlapsSphere(WorldCenter(), WorldRadius());
    Vector3 a = WorldCenter(), b = other.WorldCenter();
    Vector3 ha = WorldHalfExtents(), hb = other.WorldHalfExtents();
    return std::fabs(a.x - b.x) <= ha.x + hb.x && std::fabs(a.y - b.y) <= ha.y + hb.y && std::fabs(a.z - b.z) <= ha.z + hb.z;
}

const std::string& Collider::Tag() const { return GetGameObject()->Tag; }

int Collider::Layer() const { return GetGameObject()->Layer; }

void Collider::OnEnable() { PhysicsWorld::Current().Add(this); }

void Collider::OnDisable() { PhysicsWorld::Current().Remove(this); }

Component* Collider::CloneTo(GameObject& clone) const
{
    auto* copy = clone.AddComponent<Collider>();
    copy->Shape = Shape;
    copy->Center = Center;
    copy->Radius = Radius;
    copy->Size = Size;
    copy->IsTrigger = IsTrigger;
    return copy;
}

} // namespace Engine
