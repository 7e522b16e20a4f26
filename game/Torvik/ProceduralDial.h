#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

namespace DragRacing {

// A dial face built from templates: a major tick and a number label for each whole value
// 0..maxValue and minor ticks between. Angles are degrees counter-clockwise from +x; labels,
// needle and arcs all take their angles from AngleForValue, so the needle points at the label
// of the value it shows.
class ProceduralDial final : public Engine::Component {
public:
    void SafeRebuild();
    float AngleForValue(float value) const;
    Engine::RectTransform* Root() const;

    // Set by the scene builder.
    float minAngle = -125;
    float maxAngle = 125;
    int maxValue = 9;
    int subdivisions = 5;
    float radius = 180;
    Engine::Vector2 majorTickSize{0, 0};
    Engine::Vector2 minorTickSize{0, 0};
    float labelOffset = 32;
    Engine::Vector2 labelScale{1, 1};
    Engine::Ref<Engine::Image> tickTemplate;
    Engine::Ref<Engine::TextLabel> labelTemplate;
    Engine::Ref<Engine::RectTransform> container; // the dial's own transform when empty
    Engine::Color majorTickColor{1, 1, 1, 1};
    Engine::Color minorTickColor{1, 1, 1, 0.7f};
    Engine::Color labelColor{1, 1, 1, 1};

protected:
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;
    void RemapAfterClone(const Engine::CloneMap& map) override;

private:
    void AddTick(Engine::RectTransform& root, float angle, Engine::Vector2 size, Engine::Color color);
    void AddLabel(Engine::RectTransform& root, int value, float angle);
};

} // namespace DragRacing
