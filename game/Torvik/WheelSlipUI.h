#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace DragRacing {

class CarSimulation;

// The wheel-slip warning: shown exactly while the car's wheels slip by more than 0.08.
class WheelSlipUI final : public Engine::Component {
public:
    Engine::Ref<CarSimulation> sim;
    Engine::Ref<Engine::GameObject> icon;

protected:
    void OnUpdate() override;
};

} // namespace DragRacing
