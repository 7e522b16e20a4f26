#pragma once

#include <functional>

#include "engine/core/Vector3.h"
#include "framework/Core/BasePawnComponent.h"

namespace Korrin::RPG::Items {

// How a dropped item travels from where it was dropped to where it lands.
class BaseItemDropEffectComponent : public Core::BasePawnComponent {
public:
    virtual void PlayDropEffect(Engine::Vector3 from, Engine::Vector3 to, std::function<void()> completed) = 0;
};

} // namespace Korrin::RPG::Items
