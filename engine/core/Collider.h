#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace Engine {

// A collision shape on its object: a sphere, or a box aligned with the world axes (rotation is
// ignored; the stand-in needs no more). Its tag and layer are its object's. While enabled it takes
// part in overlap queries and trigger notifications.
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

    const std::string& Tag() const;
    int Layer() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    Component* CloneTo(GameObject& clone) const override;
};

} // namespace Engine
