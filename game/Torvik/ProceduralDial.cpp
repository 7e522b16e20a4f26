/*
 * Turns a value range into angles and fills a root transform with ticks and labels cloned from
 * templates. SafeRebuild clears the root, then walks the values, taking each angle from
 * AngleForValue and passing it to AddTick and AddLabel. Changing a setting has no effect on ticks
 * and labels already built until SafeRebuild runs again. Cloning copies the settings first and
 * remaps the references in a second step.
 */
#include "game/Torvik/ProceduralDial.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"

namespace DragRacing {

using Engine::Mathf;

Engine::RectTransform* ProceduralDial::Root() const
{
    if (auto* own = container.Get()) return own;
    return GetGameObject()->GetComponent<Engine::RectTransform>();
}

float ProceduralDial::AngleForValue(float value) const
{
    // The divisor is at least 1, so a maxValue of 0 cannot divide by zero. With the default sweep
    // of -125 to 125 and maxValue 9, the value 4.5 gives 0 degrees; values outside the range stop
    // at the ends.
    const float d = maxValue < 2 ? 1.0f : static_cast<float>(maxValue);
    return minAngle + (maxAngle - minAngle) * Mathf::Clamp01(value / d);
}

void ProceduralDial::SafeRebuild()
{
    Engine::RectTransform* root = Root();
    // Returns before anything is cleared, so a missing template or root leaves the present face as
    // it is.
    if (!tickTemplate || !labelTemplate || !root) return;
    // Everything under the root goes, not just ticks and labels. Destruction has to be immediate,
    // because the loop ends only when the child count falls to 0.
    Engine::GameObject* rootObject = root->GetGameObject();
    while (rootObject->ChildCount() > 0) Engine::Object::DestroyImmediate(rootObject->Child(rootObject->ChildCount() - 1));

    // Both ends are included: maxValue 9 gives ten major ticks, labelled 0 to 9.
    for (int v = 0; v <= maxValue; ++v) {
        const float angle = AngleForValue(static_cast<float>(v));
        AddTick(*root, angle, majorTickSize, majorTickColor);
        AddLabel(*root, v, angle);
    }
    // Five subdivisions put four minor ticks in each interval, at 0.2, 0.4, 0.6 and 0.8 of the
    // way. With one or fewer there are none, and the division below is not reached.
    if (subdivisions - 1 > 0 && maxValue > 0)
        for (int i = 0; i < maxValue; ++i)
            for (int j = 1; j <= subdivisions - 1; ++j)
                AddTick(*root, AngleForValue(i + static_cast<float>(j) / subdivisions), minorTickSize, minorTickColor);
}

void ProceduralDial::AddTick(Engine::RectTransform& root, float angle, Engine::Vector2 size, Engine::Color color)
{
    // The holder is a zero-sized point on the ring, turned so that its local x axis points away
    // from the centre. The tick inside then needs no rotation of its own.
    auto* holder = Engine::GameObject::Create("TickHolder", root.GetGameObject());
    auto* place = holder->AddComponent<Engine::RectTransform>();
    place->AnchorMin = place->AnchorMax = place->Pivot = {0.5f, 0.5f};
    place->SizeDelta = {0, 0};
    const float radians = angle * Mathf::Deg2Rad;
    place->AnchoredPosition = {std::cos(radians) * radius, std::sin(radians) * radius};
    holder->Transform().SetLocalRotation(Engine::Quaternion::Euler(0, 0, angle));

    auto* tick = Engine::GameObject::Instantiate(tickTemplate.Get(), holder);
    if (!tick) return;
    // Activating the copy lets the template itself stay inactive.
    tick->GetGameObject()->SetActive(true);
    tick->Color = color;
    if (auto* rect = tick->GetGameObject()->GetComponent<Engine::RectTransform>()) {
        // The tick reaches inwards from the ring.
        rect->AnchorMin = rect->AnchorMax = {0.5f, 0.5f};
        // The pivot is the middle of the outer edge, so size.x is the length towards the centre
        // and size.y the thickness.
        rect->Pivot = {1, 0.5f};
        rect->AnchoredPosition = {0, 0};
        rect->SizeDelta = size;
    }
    tick->Transform().SetLocalRotation(Engine::Quaternion::Identity());
}

void ProceduralDial::AddLabel(Engine::RectTransform& root, int value, float angle)
{
    auto* label = Engine::GameObject::Instantiate(labelTemplate.Get(), root.GetGameObject());
    if (!label) return;
    label->GetGameObject()->SetActive(true);
    label->Text = std::to_string(value);
    label->Color = labelColor;
    label->Transform().SetLocalScale({labelScale.x, labelScale.y, 1});
    // Labels hang directly under the root without a turned holder, so the numbers stay upright
    // around the dial.
    label->Transform().SetLocalRotation(Engine::Quaternion::Identity());
    if (auto* rect = label->GetGameObject()->GetComponent<Engine::RectTransform>()) {
        const float radians = angle * Mathf::Deg2Rad;
        rect->AnchorMin = rect->AnchorMax = {0.5f, 0.5f};
        // Radius 180 and offset 32 centre the anchor point 212 from the middle; a negative offset
        // would bring the label inside the ring.
        rect->AnchoredPosition = {std::cos(radians) * (radius + labelOffset), std::sin(radians) * (radius + labelOffset)};
    }
}

} // namespace DragRacing

namespace DragRacing {

Engine::Component* ProceduralDial::CloneTo(Engine::GameObject& clone) const
{
    // The references still name the original's objects here; RemapAfterClone replaces them. A
    // setting added to the class has to be added here too, or clones keep its default.
    auto* copy = clone.AddComponent<ProceduralDial>();
    copy->minAngle = minAngle;
    copy->maxAngle = maxAngle;
    copy->maxValue = maxValue;
    copy->subdivisions = subdivisions;
    copy->radius = radius;
    copy->majorTickSize = majorTickSize;
    copy->minorTickSize = minorTickSize;
    copy->labelOffset = labelOffset;
    copy->labelScale = labelScale;
    copy->tickTemplate = tickTemplate;
    copy->labelTemplate = labelTemplate;
    copy->container = container;
    copy->majorTickColor = majorTickColor;
    copy->minorTickColor = minorTickColor;
    copy->labelColor = labelColor;
    return copy;
}

void ProceduralDial::RemapAfterClone(const Engine::CloneMap& map)
{
    tickTemplate = map.Map(tickTemplate);
    labelTemplate = map.Map(labelTemplate);
    container = map.Map(container);
}

} // namespace DragRacing
