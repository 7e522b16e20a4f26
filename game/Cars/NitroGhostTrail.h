#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Curve.h"
#include "engine/core/GameObject.h"
#include "engine/core/Gradient.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/render/SpriteRenderer.h"

namespace DragRacing {

// Fading afterimages that peel off the car while nitro burns: a pool of ghosts (copies of the
// car's sprites) made once; each spawns stretched, shrinks back and fades over its life. With
// every ghost alive the oldest is reused.
class NitroGhostTrail final : public Engine::Component {
public:
    struct Ghost {
        Engine::Ref<Engine::GameObject> root;
        std::vector<Engine::Ref<Engine::SpriteRenderer>> clones;
        Engine::Vector3 baseScale{1, 1, 1};
        float targetStretchX = 1;
        float pullBack = 0;
        bool Active = false;
        double BirthTime = 0;

        void SpawnFrom(const std::vector<Engine::Ref<Engine::SpriteRenderer>>& sources, const Engine::Transform& at, double now);
        void SetStretch(float stretchX, float pullBackX);
        void Deactivate();
        void Despawn() { Deactivate(); }
    };

    const std::vector<Ghost>& Pool() const { return pool; }
    // One frame with the frame time dt at time now (the update's work).
    void Step(double now, float dt);

    // Set by the scene builder. carSimulation: the car's simulation (a car state source).
    Engine::Ref<Engine::Component> carSimulation;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> sourceSprites;
    float baseSpawnInterval = 0.06f; // s
    float spawnRateBoost = 4;
    float ghostLifetime = 0.45f; // s
    int maxGhosts = 24;
    float maxStretchX = 1.35f;
    float pullBackUnits = 0.25f;
    Engine::Gradient colorOverLife;
    Engine::Curve alphaOverLife = Engine::Curve::EaseInOut(0, 1, 1, 0);
    int sortingOrderOffset = 2;
    bool unscaledTime = false;
    Engine::Vector2 speedRange{10, 80};
    Engine::Vector2 accelRange{1, 12};
    float speedWeight = 0.6f;
    float accelWeight = 0.4f;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void Build();
    void Spawn(float k, double now);

    bool _built = false;
    std::vector<Ghost> pool;
    float spawnTimer = 0;
};

} // namespace DragRacing
