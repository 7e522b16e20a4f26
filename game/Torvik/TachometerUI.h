#pragma once

#include "engine/core/CloneMap.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Simulation/CarDerived.h"
#include "game/Simulation/CarSpec.h"
#include "game/Torvik/IControlSkinDataSource.h"
#include "game/Torvik/ProceduralDial.h"

namespace DragRacing {

// The engine-speed dial: a smoothed needle and the good, perfect and redline arcs, all placed
// through the dial's AngleForValue (in thousands of rpm). Configures itself from the car's spec
// on the first frame it has a valid source.
class TachometerUI final : public Engine::Component, public IControlSkinDataConsumer {
public:
    void Bind(IControlSkinDataSource* source) override { _source = source; }
    // The dial angle of an engine speed, in degrees counter-clockwise from +x.
    float AngleFor(float rpm) const;
    float SmoothRpm() const { return _smoothRpm; }
    float Idle() const { return _idle; }
    float Redline() const { return _redline; }
    bool Configured() const { return _configured; }
    float RPM_MAX = 0;

    // Set by the scene builder.
    Engine::Ref<ProceduralDial> dial;
    Engine::Ref<Engine::RectTransform> needle; // points along +x unturned
    Engine::Ref<Engine::Image> arcGood;
    Engine::Ref<Engine::Image> arcPerfect;
    Engine::Ref<Engine::Image> arcRedline;
    float needleSmoothness = 16; // per second
    float minArcWidthRpm = 120;

protected:
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;
    void RemapAfterClone(const Engine::CloneMap& map) override;
    void OnUpdate() override;

private:
    void Configure();
    void SetArc(Engine::Image* arc, float fromRpm, float toRpm) const;

    Simulation::CarSpec _spec;
    Simulation::CarDerived _derived;
    float _idle = 0;
    float _redline = 0;
    float _smoothRpm = 0;
    bool _configured = false;
    IControlSkinDataSource* _source = nullptr;
};

} // namespace DragRacing
