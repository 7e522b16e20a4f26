/*
 * Turns the car's position into the fill amount of an image, once per frame, starting from empty.
 */
#include "game/Torvik/TrackProgressUI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "game/Game/CarSimulation.h"

namespace DragRacing {

namespace {
void Fill(Engine::Image& image, float amount)
{
    // The fill setup is written again on every call, so the image's own settings don't matter.
    image.Type = Engine::Image::ImageType::Filled;
    image.Method = Engine::Image::FillMethod::Horizontal;
    image.FillOrigin = static_cast<int>(Engine::Image::OriginHorizontal::Left);
    image.SetFillAmount(amount);
}
} // namespace

void TrackProgressUI::OnStart()
{
    if (auto* image = fillImage.Get()) Fill(*image, 0);
}

void TrackProgressUI::OnUpdate()
{
    auto* image = fillImage.Get();
    const CarSimulation* car = sim.Get();
    const Simulation::CarState* state = car ? car->State() : nullptr;
    if (!image || !state) return;
    const float d = car->RaceDistanceMeters;
    // Positions before the start or past the finish stay at 0 or 1; 100 of 400 metres gives 0.25.
    // The 0.001 floor prevents division by zero.
    Fill(*image, Engine::Mathf::Clamp(state->Pos, 0.0f, d) / std::max(d, 0.001f));
}

} // namespace DragRacing
