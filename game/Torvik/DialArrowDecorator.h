#pragma once

#include "engine/core/CloneMap.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/Torvik/ProceduralDial.h"

namespace DragRacing {

// An arrow on the tachometer's rim pointing at an engine speed (the tutorials' "aim here").
// With a dial it uses the dial's angles and the dial's range (thousands of rpm up to its last
// label), so it points where the needle would for the same speed.
class DialArrowDecorator final : public Engine::Component {
public:
    enum class Mode { ArmPivot = 0, DirectArrow = 1 };

    void SetRPM(float rpm);
    void SetShowState(bool show);

    // Set by the scene builder.
    Engine::Ref<ProceduralDial> dial;
    Engine::Ref<Engine::RectTransform> dialRoot; // the arrow's parent when empty
    Mode mode = Mode::DirectArrow;
    Engine::Ref<Engine::RectTransform> armPivot;
    Engine::Ref<Engine::RectTransform> arrow;
    float radius = 0;
    float radiusOffset = 0;
    float faceCenterOffsetDeg = 180;
    float rpmMin = 0;
    float rpmMax = 9000;
    bool useDialMinMaxAngles = true;
    float minAngle = -125;
    float maxAngle = 125;
    float currentRpm = 0;
    Engine::Ref<Engine::GameObject> _arrowGraphics;

protected:
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;
    void RemapAfterClone(const Engine::CloneMap& map) override;
    void OnEnable() override { Place(currentRpm); }

private:
    void Place(float rpm);
};

} // namespace DragRacing
