#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Curve.h"
#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "engine/render/ParticleSystem.h"

namespace DragRacing {

class CarSimulation;
class HorizontalFollow2D;

// Turns the player car's speed into wind sound, flying dust and the camera's shake while the car races.
class SpeedCameraEffect final : public Engine::Component {
public:
    bool InRace() const { return _inRace; }

    // Set by the scene builder; curves by speed in m/s.
    Engine::Ref<CarSimulation> _carSimulation;
    Engine::Ref<Engine::ParticleSystem> _dustParticleSystem;
    Engine::Curve _speedToEmissionRateCurve;
    Engine::Ref<Engine::AudioSource> _windAudioSource;
    Engine::Curve _speedToVolumeCurve;
    Engine::Ref<HorizontalFollow2D> _horizontalFollow2D;
    Engine::Curve _speedToShakeSizeCurve;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void SetInRace(bool inRace);

    bool _inRace = false;
    Engine::ScopedSubscription _initialized;
    Engine::ScopedSubscription _finished;
};

} // namespace DragRacing
