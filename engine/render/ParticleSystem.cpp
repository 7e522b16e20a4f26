/*
 * Runs a particle emitter on a pool whose first _alive entries are the living particles. Each
 * update passes the frame time to Simulate, which ages and moves the living, then, while playing,
 * turns bursts and rates into births through Emit and Spawn. Stop only halts births and Clear only
 * resets the living count. ColorOf and SizeOf work out the drawn look from a particle's age and
 * change nothing.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Engine {

void ParticleSystem::OnWake()
{
    _random.InitState(randomSeed);
    EnsurePool();
    if (playOnAwake) Play();
}

void ParticleSystem::OnUpdate() { Simulate(static_cast<float>(Time::DeltaTime())); }

void ParticleSystem::EnsurePool()
{
    const auto size = static_cast<size_t>(std::max(maxParticles, 0));
    if (_pool.size() != size) _pool.resize(size);
    // Lowering maxParticles drops the living particles past the new end.
    _alive = std::min(_alive, static_cast<int>(size));
}

void ParticleSystem::Play()
{
    if (_playing) return;
    _playing = true;
    _playTime = 0;
    _timeDebt = _distanceDebt = 0;
    _hasLastPosition = false;
}

void ParticleSystem::Stop() { _playing = false; }

void ParticleSystem::Clear() { _alive = 0; }

void ParticleSystem::Emit(int count)
{
    EnsurePool();
    // Births beyond the pool's room are lost, not queued.
    for (int i = 0; i < count && _alive < static_cast<int>(_pool.size()); ++i) Spawn();
}

void ParticleSystem::Spawn()
{
    Particle& p = _pool[static_cast<size_t>(_alive++)];
    p.position = Transform().Position();
    // With direction 90 and spread 30 the angle falls between 75 and 105 degrees.
    const float angle = (directionDegrees + _random.Range(-0.5f, 0.5f) * spreadDegrees) * Mathf::Deg2Rad;
    p.velocity = Vector3(std::cos(angle), std::sin(angle), 0) * startSpeed;
    p.age = 0;
    // Kept above zero because ColorOf and SizeOf divide by it.
    p.lifetime = std::max(startLifetime, 0.0001f);
    p.size = startSize;
    p.color = startColor;
}

void ParticleSystem::Simulate(float dt)
{
    EnsurePool();
    if (dt < 0) dt = 0;
    // Age and move the living; the dead swap with the last living so the living stay packed.
    for (int i = 0; i < _alive;) {
        Particle& p = _pool[static_cast<size_t>(i)];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The particle moved into slot i hasn't been aged this step, so i stays put.
            p = _pool[static_cast<size_t>(--_alive)];
            continue;
        }
        p.velocity = p.velocity + gravity * dt;
        p.position = p.position + p.velocity * dt;
        ++i;
    }
    if (!_playing) return;

    const Vector3 position = Transform().Position();
    const float moved = _hasLastPosition ? (position - _lastPosition).Magnitude() : 0;
    // Recorded even with emission off, so travel during that time isn't owed once it is on again.
    _lastPosition = position;
    _hasLastPosition = true;
    if (!emission.enabled) {
        _playTime += dt;
        return;
    }

    const float cycle = std::max(duration, 0.0001f);
    const float from = _playTime, to = _playTime + dt;
    for (const Burst& burst : emission.bursts) {
        // How many of the burst's moments (time, time + cycle, ...) have come by t; the first
        // step of a play includes the moment 0 itself.
        auto passed = [&](float t, bool inclusive) {
            const bool reached = inclusive ? t >= burst.time : t > burst.time;
            if (!reached) return 0.0f;
            const float n = std::floor((t - burst.time) / cycle) + 1;
            return looping ? n : 1.0f;
        };
        // A looping burst at 1 in a cycle of 5, stepped from 5.9 to 6.1: passed gives 2 at the end
        // and 1 at the start, so it fires once. With from at 0 the start is exclusive, so a burst
        // at time 0 still counts as new.
        const float fired = passed(to, true) - passed(from, from > 0);
        for (float k = 0; k < fired; ++k) Emit(burst.count);
    }
    _timeDebt += std::max(emission.rateOverTime * emission.rateOverTimeMultiplier, 0.0f) * dt;
    _distanceDebt += std::max(emission.rateOverDistance * emission.rateOverDistanceMultiplier, 0.0f) * moved;
    // Rate 10 over 0.25 s adds 2.5: two are born now and 0.5 carries over.
    const int owed = static_cast<int>(_timeDebt) + static_cast<int>(_distanceDebt);
    _timeDebt -= std::floor(_timeDebt);
    _distanceDebt -= std::floor(_distanceDebt);
    Emit(owed);
    _playTime = to;
    if (!looping && _playTime >= cycle) _playing = false;
}

Color ParticleSystem::ColorOf(const Particle& p) const
{
    const float life = Mathf::Clamp01(p.age / p.lifetime);
    const Color over = colorOverLifetime.Evaluate(life);
    return {p.color.r * over.r, p.color.g * over.g, p.color.b * over.b, p.color.a * over.a};
}

float ParticleSystem::SizeOf(const Particle& p) const
{
    if (sizeOverLifetime.Keys().empty()) return p.size;
    return p.size * std::max(sizeOverLifetime.Evaluate(Mathf::Clamp01(p.age / p.lifetime)), 0.0f);
}

} // namespace Engine
