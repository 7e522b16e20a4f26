/*
 * Passes start-up, shutdown and hits on to the listed effects, skipping references that no longer
 * resolve. The base part starts before the effects and ends after them, so they run within its
 * lifetime.
 */
#include "framework/RPG/Hurts/HurtComponent.h"

namespace Korrin::RPG::Hurts {

void HurtComponent::Initialize()
{
    BaseActorComponent::Initialize();
    for (auto& effect : _effects)
        if (auto* e = effect.Get()) e->Initialize();
}

void HurtComponent::Deinitialize()
{
    for (auto& effect : _effects)
        if (auto* e = effect.Get()) e->Deinitialize();
    BaseActorComponent::Deinitialize();
}

void HurtComponent::ShowHurt(float value, bool critical, const RPGTagEntity* type)
{
    for (auto& effect : _effects)
        if (auto* e = effect.Get()) e->ShowHurt(value, critical, type);
}

} // namespace Korrin::RPG::Hurts
