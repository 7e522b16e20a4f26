#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "framework/Core/BaseActorComponent.h"
#include "framework/RPG/Hurts/BaseHurtEffectController.h"

namespace Korrin::RPG::Hurts {

// Fans a hit out to the actor's hurt feedbacks, in list order.
class HurtComponent : public Core::BaseActorComponent {
public:
    void Initialize() override;
    void Deinitialize() override;
    void ShowHurt(float value, bool critical, const RPGTagEntity* type);

    // Set by the scene builder.
    std::vector<Engine::Ref<BaseHurtEffectController>> _effects;
};

} // namespace Korrin::RPG::Hurts
