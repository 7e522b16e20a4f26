/*
 * Places an arrow on a circle at the angle that stands for an engine speed. SetRPM stores the
 * speed and calls Place, and OnEnable calls Place again with the stored speed. Place works out
 * range, angle and radius, then either moves the arrow itself or turns a pivot, depending on the
 * mode. Cloning takes two steps: CloneTo copies the fields, and RemapAfterClone then passes the
 * copied references through the clone map.
 */
#include "game/Torvik/DialArrowDecorator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"

namespace DragRacing {

using Engine::Mathf;

void DialArrowDecorator::SetRPM(float rpm)
{
    currentRpm = rpm;
    Place(rpm);
}

void DialArrowDecorator::SetShowState(bool show)
{
    if (auto* graphics = _arrowGraphics.Get()) graphics->SetActive(show);
}

void DialArrowDecorator::Place(float rpm)
{
    Engine::RectTransform* target = arrow.Get();
    if (!target) return;
    ProceduralDial* face = dial.Get();
    const bool dialAngles = useDialMinMaxAngles && face;
    const float low = dialAngles ? face->minAngle : minAngle;
    const float high = dialAngles ? face->maxAngle : maxAngle;
    // A radius of about zero means the dial's own; the offset is added in either case.
    float r = std::fabs(radius) < 0.0001f && face ? face->radius : radius;
    r += radiusOffset;
    // The dial's labels count thousands: its last label is the top of the arrow's range too.
    const float from = face ? 0.0f : rpmMin;
    // A last label of zero or less still leaves a range of 1000 rpm.
    const float to = face ? std::max(face->maxValue, 1) * 1000.0f : rpmMax;
    // Speeds outside the range stay at its ends. With a last label of 9 and angles from -125 to
    // 125, 4500 rpm gives t = 0.5 and an angle of 0.
    const float t = Mathf::Clamp01((rpm - from) / (std::max(to, from + 0.0001f) - from));
    const float a = Mathf::LerpUnclamped(low, high, t);
    const float radians = a * Mathf::Deg2Rad;

    if (mode == Mode::DirectArrow) {
        Engine::RectTransform* root = dialRoot.Get();
        if (!root && target->GetGameObject()->Parent())
            root = target->GetGameObject()->Parent()->GetComponent<Engine::RectTransform>();
        if (!root) return;
        // Anchored to the parent's centre, so the position below counts from there.
        target->AnchorMin = target->AnchorMax = {0.5f, 0.5f};
        target->Transform().SetLocalScale({1, 1, 1});
        target->AnchoredPosition = {std::cos(radians) * r, std::sin(radians) * r};
        // The negated sine and cosine give the direction from the arrow back to the centre, to
        // which the offset is added. At 30 degrees that is -150, and the default offset of 180
        // brings it to 30, facing outward.
        const float facing = std::atan2(-std::sin(radians), -std::cos(radians)) * Mathf::Rad2Deg + faceCenterOffsetDeg;
        target->Transform().SetLocalRotation(Engine::Quaternion::Euler(0, 0, facing));
        return;
    }
    Engine::RectTransform* pivot = armPivot.Get();
    if (!pivot) return;
    pivot->AnchorMin = pivot->AnchorMax = target->AnchorMin = target->AnchorMax = {0.5f, 0.5f};
    pivot->Transform().SetLocalScale({1, 1, 1});
    target->Transform().SetLocalScale({1, 1, 1});
    // Only the pivot turns with the speed; the arrow keeps a fixed place on the pivot's x axis. It
    // has to be a child of the pivot to be carried round.
    target->AnchoredPosition = {r, 0};
    target->Transform().SetLocalRotation(Engine::Quaternion::Euler(0, 0, faceCenterOffsetDeg));
    pivot->Transform().SetLocalRotation(Engine::Quaternion::Euler(0, 0, a));
}

} // namespace DragRacing

namespace DragRacing {

// Fields are copied by hand, so a new setting has to be added here, and a new reference in
// RemapAfterClone as well.
Engine::Component* DialArrowDecorator::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<DialArrowDecorator>();
    copy->dial = dial;
    copy->dialRoot = dialRoot;
    copy->mode = mode;
    copy->armPivot = armPivot;
    copy->arrow = arrow;
    copy->radius = radius;
    copy->radiusOffset = radiusOffset;
    copy->faceCenterOffsetDeg = faceCenterOffsetDeg;
    copy->rpmMin = rpmMin;
    copy->rpmMax = rpmMax;
    copy->useDialMinMaxAngles = useDialMinMaxAngles;
    copy->minAngle = minAngle;
    copy->maxAngle = maxAngle;
    copy->currentRpm = currentRpm;
    copy->_arrowGraphics = _arrowGraphics;
    return copy;
}

void DialArrowDecorator::RemapAfterClone(const Engine::CloneMap& map)
{
    dial = map.Map(dial);
    dialRoot = map.Map(dialRoot);
    armPivot = map.Map(armPivot);
    arrow = map.Map(arrow);
    _arrowGraphics = map.Map(_arrowGraphics);
}

} // namespace DragRacing
