#include "game/Cars/CarWheel.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "game/Simulation/ICarStateSource.h"

namespace DragRacing::Cars {

float CarWheel::Blur(bool hasSimulation, float speed, float wheelRadius)
{
    // A spec without a wheel radius leaves the wheel sharp rather than dividing by it.
    if (!hasSimulation || !(wheelRadius > 0)) return 0;
    return std::min(std::fabs(speed / wheelRadius) * 0.01f, 2 * 3.14159265358979f);
}

void CarWheel::OnUpdate()
{
    const auto* source = dynamic_cast<const Simulation::ICarStateSource*>(CarSimulation.Get());
    const Simulation::CarState* state = source ? source->State() : nullptr;
    _blur = Blur(state != nullptr, state ? state->Vel : 0.0f, source ? source->SpecWheelRadius() : 0.0f);
    Write(Rims.Get(), _rimMaterial);
    Write(Tires.Get(), _tireMaterial);
}

void CarWheel::Write(Engine::SpriteRenderer* renderer, std::shared_ptr<Engine::Material>& own)
{
    if (!renderer) return;
    // The renderer's own copy, so one wheel's blur never reaches another's.
    if (!own || renderer->SharedMaterial != own) {
        own = std::make_shared<Engine::Material>(renderer->SharedMaterial ? *renderer->SharedMaterial : Engine::Material{"WheelBlur"});
        renderer->SharedMaterial = own;
    }
    own->SetFloat(BlurStrength, _blur);
}

} // namespace DragRacing::Cars
