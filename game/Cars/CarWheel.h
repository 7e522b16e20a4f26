#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"

namespace DragRacing::Cars {

// One axle's wheel picture: the car's build fills its rim and tyre sprites and its group order.
class CarWheel final : public Engine::Component {
public:
    Engine::Ref<Engine::SpriteRenderer> Rims;
    Engine::Ref<Engine::SpriteRenderer> Tires;
    Engine::Ref<Engine::SortingGroup> SortingGroup;
};

} // namespace DragRacing::Cars
