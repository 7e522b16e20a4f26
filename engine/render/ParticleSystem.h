#pragma once

#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Curve.h"
#include "engine/core/Gradient.h"
#include "engine/core/Random.h"
#include "engine/core/Vector3.h"
#include "engine/render/Sprite.h"

namespace Engine {

// A small particle emitter: particles are born over time, over the distance the emitter moves
// and in bursts, fly in a cone under gravity, change colour and size over their life and die at
// its end. They live in world space, in a pool made once, and are drawn like sprites (one draw
// command per emitter), so a steady emitter allocates nothing.
class ParticleSystem final : public Component {
public:
    struct Burst {
        float time = 0; // seconds after the start of each cycle
        int count = 0;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10;           // particles per second
        float rateOverTimeMultiplier = 1;
        float rateOverDistance = 0;        // particles per world unit the emitter moves
        float rateOverDistanceMultiplier = 1;
        std::vector<Burst> bursts;
    };
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 1;
        Engine::Color color = Engine::Color::White();
    };

    void Play();
    // Stops emitting; living particles finish their lives.
    void Stop();
    void Clear();
    // Births count particles at once (as many as the pool has room for).
    void Emit(int count);
    // Moves the emitter's clock and its particles on by dt seconds.
    void Simulate(float dt);

    bool IsPlaying() const { return _playing; }
    int ParticleCount() const { return _alive; }
    const Particle& ParticleAt(int i) const { return _pool[static_cast<size_t>(i)]; }
    // The colour and size a living particle is drawn with now.
    Engine::Color ColorOf(const Particle& p) const;
    float SizeOf(const Particle& p) const;

    // Set by the scene builder.
    EmissionModule emission;
    bool playOnAwake = true;
    bool looping = true;
    float duration = 5;                 // one cycle of the bursts; emission stops after it unless looping
    float startLifetime = 1;
    float startSpeed = 1;
    float startSize = 0.25f;            // world units
    Engine::Color startColor = Engine::Color::White();
    float directionDegrees = 90;        // the cone's axis, counter-clockwise from +x, in world space
    float spreadDegrees = 30;           // full width of the cone
    Vector3 gravity{0, 0, 0};           // world units per second squared
    Gradient colorOverLifetime;         // multiplies startColor; no keys: unchanged
    Curve sizeOverLifetime;             // multiplies startSize over life 0..1; no keys: unchanged
    int maxParticles = 64;
    std::int32_t randomSeed = 0;
    std::shared_ptr<Engine::Sprite> sprite; // none: solid squares
    int SortingLayer = 0;
    int SortingOrder = 0;

protected:
    void OnWake() override;
    void OnUpdate() override;

private:
    void Spawn();
    void EnsurePool();

    std::vector<Particle> _pool;
    int _alive = 0;
    bool _playing = false;
    float _playTime = 0;
    float _timeDebt = 0;     // fractional particles owed by the rate over time
    float _distanceDebt = 0; // and by the rate over distance
    bool _hasLastPosition = false;
    Vector3 _lastPosition;
    Random _random;
};

} // namespace Engine
