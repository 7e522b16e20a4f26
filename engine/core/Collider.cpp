/*
 * Answers overlap, nearest-point and ray queries for a sphere or a world-aligned box. Each query
 * first derives the world centre and size from the object's transform, so nothing is cached and a
 * moved or scaled object is seen at once. Sphere overlaps go through ClosestPoint, which hides the
 * difference between the shapes; only box against box and Raycast have their own arithmetic.
 * Enabling and disabling add the collider to the current PhysicsWorld and remove it.
 */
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
    // A sphere stays a sphere under uneven scale: radius 0.5 at scale (1, -3, 2) gives 1.5.
    return Radius * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
}

Vector3 Collider::WorldHalfExtents() const
{
    Vector3 scale = Transform().LossyScale();
    // Size is the full edge length, hence the half; the absolute value keeps a mirrored object's
    // extents positive.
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
    // The centre itself returns here, so a zero offset is never normalised below.
    if (offset.SqrMagnitude() <= radius * radius) return point;
    return center + offset.Normalized() * radius;
}

bool Collider::OverlapsSphere(Vector3 center, float radius) const
{
    Vector3 nearest = ClosestPoint(center);
    // Touching counts as overlap, and a sphere centre inside the shape gives distance zero.
    return (nearest - center).SqrMagnitude() <= radius * radius;
}

bool Collider::Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit) const
{
    const Vector3 d = direction.Normalized();
    // The negated comparison also turns away a NaN maxDistance.
    if (d.SqrMagnitude() == 0 || !(maxDistance >= 0)) return false;
    const Vector3 center = WorldCenter();
    if (Shape == ShapeType::Sphere) {
        const float radius = WorldRadius();
        const Vector3 m = origin - center;
        // With d of unit length, the hit distances solve t*t + 2*b*t + c = 0. From 5 units away,
        // aimed at the centre of a radius 1 sphere: c = 24, b = -5, discriminant 1, so t = 4.
        const float c = Vector3::Dot(m, m) - radius * radius;
        if (c <= 0) return false; // starts inside
        const float b = Vector3::Dot(m, d);
        const float discriminant = b * b - c;
        // A positive b means the ray heads away from the centre; a negative discriminant means its
        // line misses.
        if (b > 0 || discriminant < 0) return false;
        const float t = -b - std::sqrt(discriminant);
        if (t > maxDistance) return false;
        hit.Distance = t;
        hit.Point = origin + d * t;
        hit.Normal = (hit.Point - center).Normalized();
        return true;
    }
    // Slabs of the world-aligned box; the entering axis gives the normal.
    const Vector3 h = WorldHalfExtents();
    const float o[3] = {origin.x - center.x, origin.y - center.y, origin.z - center.z};
    const float dir[3] = {d.x, d.y, d.z};
    const float half[3] = {h.x, h.y, h.z};
    float tEnter = -1e30f, tExit = 1e30f;
    int axis = -1;
    float sign = 0;
    for (int i = 0; i < 3; ++i) {
        // Parallel to this pair of faces: the ray is either outside them for good or not limited
        // by them, and dividing would blow up.
        if (std::fabs(dir[i]) < 1e-12f) {
            if (o[i] < -half[i] || o[i] > half[i]) return false;
            continue;
        }
        float t0 = (-half[i] - o[i]) / dir[i], t1 = (half[i] - o[i]) / dir[i];
        // Moving up the axis, the ray enters by the low face, whose normal is -1; moving down, the
        // swap puts the high face first, with normal +1.
        float s = -1;
        if (t0 > t1) std::swap(t0, t1), s = 1;
        // The ray is inside the box only after its last entry and before its first exit. On a tie
        // the earlier axis keeps the normal.
        if (t0 > tEnter) tEnter = t0, axis = i, sign = s;
        tExit = std::min(tExit, t1);
    }
    // A negative entry means the ray starts inside the box or the box lies behind it.
    if (axis < 0 || tEnter > tExit || tEnter < 0 || tEnter > maxDistance) return false;
    hit.Distance = tEnter;
    hit.Point = origin + d * tEnter;
    hit.Normal = {axis == 0 ? sign : 0.0f, axis == 1 ? sign : 0.0f, axis == 2 ? sign : 0.0f};
    return true;
}

bool Collider::Overlaps(const Collider& other) const
{
    // Two spheres are settled here too; the next line swaps the roles for a sphere against a box.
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
    // A new set-up field must be copied below as well, or clones keep its default.
    auto* copy = clone.AddComponent<Collider>();
    copy->Shape = Shape;
    copy->Center = Center;
    copy->Radius = Radius;
    copy->Size = Size;
    copy->IsTrigger = IsTrigger;
    return copy;
}

} // namespace Engine
