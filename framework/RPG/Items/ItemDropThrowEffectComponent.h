#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/Core/TransformComponent.h"
#include "framework/RPG/BaseItemDropEffectComponent.h"

namespace Korrin::RPG::Items {

// Throws the item along a cubic Bezier arc over _duration seconds. The arc runs on the real
// clock, so a paused game (speed 0) still lands its loot.
class ItemDropThrowEffectComponent : public BaseItemDropEffectComponent {
public:
    void PlayDropEffect(Engine::Vector3 from, Engine::Vector3 to, std::function<void()> completed) override;
    static Engine::Vector3 DeCasteljausAlgorithm(Engine::Vector3 p0, Engine::Vector3 p1, Engine::Vector3 p2, Engine::Vector3 p3, float t);

    // Set by the scene builder.
    Engine::Ref<Core::TransformComponent> _transformComponent;
    float _duration = 0.5f;
    float _heightRatio = 1.0f;

private:
    Engine::Routine IE_Throw(Engine::Vector3 from, Engine::Vector3 to, std::function<void()> completed);
    void Place(Engine::Vector3 position);

    Engine::RoutineHandle _routine;
};

} // namespace Korrin::RPG::Items
