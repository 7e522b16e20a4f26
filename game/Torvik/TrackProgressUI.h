#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace DragRacing {

class CarSimulation;

// A bar filling from the left as the car covers the race distance.
class TrackProgressUI final : public Engine::Component {
public:
    Engine::Ref<CarSimulation> sim;
    Engine::Ref<Engine::Image> fillImage;

protected:
    void OnStart() override;
    void OnUpdate() override;
};

} // namespace DragRacing
