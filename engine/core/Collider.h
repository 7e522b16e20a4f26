#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace Engine {

// A collision shape on its object: a sphere, or a box aligned with the world axes (rotation is
// ignored; the stand-in needs no more). Its tag and layer are its object's. While enabled it takes
// part in overlap queries and trigger notifications.
// Where a ray met a collider.
struct RaycastHit {
    Vector3 Point;
    Vector3 Normal; // unit, pointing out of the shape
    float Distance = 0;
};

class Collider final : public Component {
public:
    enum class ShapeType { Sphere, Box };

    ShapeType Shape = ShapeType::Sphere;
    Vector3 Center{0, 0, 0}; // local offset from the object
    float Radius = 0.5f;     // sphere, scaled by the object's largest scale
    Vector3 Size{1, 1, 1};   // box, scaled by the object's scale
    bool IsTrigger = false;

    Vector3 WorldCenter() const;
    float WorldRadius() const;
    Vector3 WorldHalfExtents() const;
    // The point of the shape nearest to the given point (the point itself when inside).
    Vector3 ClosestPoint(Vector3 point) const;
    bool OverlapsSphere(Vector3 center, float radius) const;
    bool Overlaps(const Collider& other) const;
    // The first point where a ray from origin along direction (normalised here) enters the shape
    // within maxDistance; false for a zero direction or a ray starting inside.
    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit) const;

    const std::string& Tag() const;
    int Layer() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    Component* CloneTo(GameObject& clone) const override;
};

} // namespace Engine
