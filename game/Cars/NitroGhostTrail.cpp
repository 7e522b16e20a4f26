/*
 * Leaves fading afterimages of the car's sprites behind it while nitro burns. Build creates a
 * fixed pool of ghosts once, each with one clone per source sprite, and nothing is created or
 * destroyed after that. Step first ages the active ghosts and retires the expired ones, then
 * decides from the car's state whether a new one is due. Spawn takes a free ghost, or the oldest,
 * and SpawnFrom copies the car's present look onto it. Clones and sources are paired by index
 * throughout, so the source list must keep its order once the pool is built.
 */
#include "game/Cars/NitroGhostTrail.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/render/SortingGroup.h"
#include "game/Cars/NitroIntensity.h"
#include "game/Simulation/ICarStateSource.h"

namespace DragRacing {

// Freezes the look of the sources at this moment; later changes to the car do not reach the ghost.
// The root is placed first because the clones are its children and would be carried along if it
// moved after them.
void NitroGhostTrail::Ghost::SpawnFrom(const std::vector<Engine::Ref<Engine::SpriteRenderer>>& sources, const Engine::Transform& at,
                                       double now)
{
    auto* object = root.Get();
    if (!object) return;
    Engine::Transform& transform = object->Transform();
    transform.SetPosition(at.Position());
    transform.SetRotation(at.Rotation());
    transform.SetLocalScale(baseScale);
    BirthTime = now;
    Active = true;
    const std::size_t count = std::min(sources.size(), clones.size());
    for (std::size_t i = 0; i < count; ++i) {
        const auto* source = sources[i].Get();
        auto* clone = clones[i].Get();
        if (!source || !clone) continue;
        clone->Sprite = source->Sprite;
        clone->FlipX = source->FlipX;
        clone->FlipY = source->FlipY;
        clone->SharedMaterial = source->SharedMaterial;
        clone->Transform().SetPosition(source->Transform().Position());
        clone->Transform().SetRotation(source->Transform().Rotation());
        // Takes the source's scale with all its parents included, since the clone does not hang
        // under the car and inherits none of it.
        clone->Transform().SetLocalScale(source->Transform().LossyScale());
        clone->SetEnabled(true);
    }
}

void NitroGhostTrail::Ghost::SetStretch(float stretchX, float pullBackX)
{
    auto* object = root.Get();
    if (!object) return;
    Engine::Transform& transform = object->Transform();
    Engine::Vector3 scale = transform.LocalScale();
    // Sets the root's width outright rather than multiplying it, so calls do not build up; the
    // clones stretch along as its children.
    scale.x = stretchX;
    transform.SetLocalScale(scale);
    Engine::Vector3 at = transform.Position();
    at.x -= pullBackX;
    transform.SetPosition(at);
}

// Only hides the clones and restores the root's scale; the objects stay in the pool for the next
// Spawn.
void NitroGhostTrail::Ghost::Deactivate()
{
    Active = false;
    for (auto& clone : clones)
        if (auto* c = clone.Get()) c->SetEnabled(false);
    if (auto* object = root.Get()) object->Transform().SetLocalScale(baseScale);
}

void NitroGhostTrail::OnStart() { Build(); }

void NitroGhostTrail::Build()
{
    if (_built) return;
    // Set before the checks, so the warning about maxGhosts appears once although Step calls Build
    // every frame.
    _built = true;
    if (maxGhosts < 1) {
        Engine::Log::Warning("[NitroGhostTrail] maxGhosts must be at least 1: no afterimages.");
        return;
    }
    // The fallback used when the scene sets no colours: light blue to deeper blue, with the alpha
    // falling from 1 to 0 over the ghost's life.
    if (colorOverLife.ColorKeys().empty())
        colorOverLife = Engine::Gradient({{Engine::Color(0.6f, 0.9f, 1, 1), 0}, {Engine::Color(0.2f, 0.6f, 1, 1), 1}}, {{1, 0}, {0, 1}});
    // Under the trail's parent, so a ghost stays where it was left rather than riding the trail.
    Engine::GameObject* parent = GetGameObject()->Parent() ? GetGameObject()->Parent() : GetGameObject();
    // Sources drawn in sorting groups sort with their group: the ghosts then sort as one group
    // just below the car's lowest, so "behind the car" holds there too.
    const Engine::SortingGroup* lowest = nullptr;
    // Picks the group with the lowest order among those the sources belong to. With groups at 10
    // and 12 and an offset of 1, the ghosts go to 9, behind both.
    for (const auto& source : sourceSprites)
        if (const auto* s = source.Get())
            if (const auto* group = s->GetGameObject()->GetComponentInParent<Engine::SortingGroup>();
                group && (!lowest || group->SortingOrder < lowest->SortingOrder))
                lowest = group;
    pool.resize(static_cast<std::size_t>(maxGhosts));
    for (std::size_t g = 0; g < pool.size(); ++g) {
        auto* object = Engine::GameObject::Create("Ghost_" + std::to_string(g), parent);
        object->Layer = GetGameObject()->Layer;
        if (lowest) {
            auto* group = object->AddComponent<Engine::SortingGroup>();
            group->SortingLayer = lowest->SortingLayer;
            group->SortingOrder = lowest->SortingOrder - sortingOrderOffset;
        }
        pool[g].root = Engine::Ref<Engine::GameObject>(object);
        for (std::size_t i = 0; i < sourceSprites.size(); ++i) {
            const auto* source = sourceSprites[i].Get();
            if (!source) {
                pool[g].clones.emplace_back(); // keeps clone i opposite source i
                continue;
            }
            auto* child = Engine::GameObject::Create("sr_" + std::to_string(i), object);
            child->Layer = object->Layer;
            auto* clone = child->AddComponent<Engine::SpriteRenderer>();
            clone->SortingLayer = source->SortingLayer;
            // One offset for all clones keeps their order among themselves the same as in the car.
            clone->SortingOrder = source->SortingOrder - sortingOrderOffset;
            clone->MaskInteraction = source->MaskInteraction;
            // Stays hidden until SpawnFrom has given it a sprite and a place.
            clone->SetEnabled(false);
            pool[g].clones.push_back(Engine::Ref<Engine::SpriteRenderer>(clone));
        }
    }
}

void NitroGhostTrail::OnUpdate()
{
    // Time and frame time must come from the same clock: birth times are compared with the first,
    // and the spawn timer adds up the second.
    Step(unscaledTime ? Engine::Time::UnscaledTime() : Engine::Time::GameTime(),
         static_cast<float>(unscaledTime ? Engine::Time::UnscaledDeltaTime() : Engine::Time::DeltaTime()));
}

void NitroGhostTrail::Step(double now, float dt)
{
    Build();
    if (pool.empty()) return;
    for (Ghost& ghost : pool) {
        if (!ghost.Active) continue;
        // The age as a share of the lifetime, from 0 at birth to 1 at the end. The tiny lower
        // bound keeps a lifetime of 0 from dividing by zero.
        const float t = Engine::Mathf::Clamp01(static_cast<float>((now - ghost.BirthTime) / std::max(ghostLifetime, 1e-6f)));
        Engine::Color colour = colorOverLife.Evaluate(t);
        // The gradient's alpha and the curve multiply, so 0.5 in both leaves 0.25.
        colour.a *= Engine::Mathf::Clamp01(alphaOverLife.Evaluate(t));
        for (auto& clone : ghost.clones)
            if (auto* c = clone.Get()) c->Color = colour;
        // Smoothstep: starts and ends gently, with 0.5 at half the life. A ghost stretched to 2
        // has then come back to 1.5, and at the end it is at 1.
        const float e = t * t * (3 - 2 * t);
        ghost.SetStretch(e + (1 - e) * ghost.targetStretchX, (1 - t) * ghost.pullBack);
        if (t >= 1) ghost.Deactivate();
    }
    const auto* source = dynamic_cast<const Simulation::ICarStateSource*>(carSimulation.Get());
    const Simulation::CarState* state = source ? source->State() : nullptr;
    // Comes after the ageing loop on purpose: ghosts already left behind go on fading once the
    // nitro is off.
    if (!state || !state->NitroActive) return;
    const float k = NitroIntensity::Of(state->Vel, state->Accel, speedRange, accelRange, speedWeight, accelWeight);
    if (k <= 0.01f) return;
    // Stronger nitro shortens the gap: a boost of 3 at intensity 0.5 divides the base interval by
    // 2. The lower bound of 1 means a boost below 1 cannot lengthen it.
    const float interval = baseSpawnInterval / std::max(1 + k * (spawnRateBoost - 1), 1.0f);
    spawnTimer += dt;
    if (spawnTimer < interval) return;
    // Starts again from 0 instead of carrying the excess over, so a long frame leaves one ghost
    // and no burst after it.
    spawnTimer = 0;
    Spawn(k, now);
}

void NitroGhostTrail::Spawn(float k, double now)
{
    auto ghost = std::find_if(pool.begin(), pool.end(), [](const Ghost& g) { return !g.Active; });
    // With every ghost in use, the one born first is taken over, being the most faded. Step
    // returns early on an empty pool, so there is always one to find.
    if (ghost == pool.end())
        ghost = std::min_element(pool.begin(), pool.end(), [](const Ghost& a, const Ghost& b) { return a.BirthTime < b.BirthTime; });
    ghost->SpawnFrom(sourceSprites, Transform(), now);
    // At intensity 0.5 and a maximum of 2 the ghost starts at 1.5. The lower bound keeps the width
    // positive whatever the settings.
    ghost->targetStretchX = std::max(1 + k * (maxStretchX - 1), 0.01f);
    ghost->pullBack = k * pullBackUnits;
    // Must follow SpawnFrom, which puts the root back to its base scale and would undo the
    // stretch.
    ghost->SetStretch(ghost->targetStretchX, ghost->pullBack);
}

} // namespace DragRacing
