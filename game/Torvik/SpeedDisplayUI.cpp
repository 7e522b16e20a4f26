/*
 * Reads speed and gear from the bound source each frame and writes them into text labels. The unit
 * is read from the settings once, at start, and nothing is written until a valid source and a
 * number label are present.
 */
#include "game/Torvik/SpeedDisplayUI.h"

#include <cmath>

#include "framework/Architecture/AppServiceLocator.h"
#include "game/Settings/ZorvaneSettings.h"
#include "game/Torvik/GaugeFormat.h"

namespace DragRacing {

void SpeedDisplayUI::OnStart()
{
    using Korrin::Architecture::AppServiceLocator;
    // Without a settings service, the value set by the builder stays.
    if (auto settings = AppServiceLocator::Instance().Get<Settings::ZorvaneSettings>(Korrin::Architecture::ServiceLocatorScope::Application))
        useMph = settings->MPH();
}

void SpeedDisplayUI::OnUpdate()
{
    auto* number = label.Get();
    if (!_source || !_source->IsValid() || !number) return;
    const float k = useMph ? 2.2369363f : 3.6f;
    const float scale = std::pow(10.0f, static_cast<float>(decimals < 0 ? 0 : decimals));
    // Rounds before formatting: 20 m/s is 44.74 mph, which one decimal turns into 447 / 10 = 44.7.
    // Negative decimals round to whole numbers.
    GaugeFormat::Fixed(number->Text, std::nearbyint(_source->Velocity() * k * scale) / scale, decimals);
    if (auto* unit = units.Get()) unit->Text = useMph ? "MPH" : "KMH";
    if (auto* gearText = gear.Get()) gearText->Text = _source->Gear();
}

} // namespace DragRacing

namespace DragRacing {

Engine::Component* SpeedDisplayUI::CloneTo(Engine::GameObject& clone) const
{
    // The source is not copied, so the clone shows nothing new until it is bound itself.
    auto* copy = clone.AddComponent<SpeedDisplayUI>();
    copy->useMph = useMph;
    copy->label = label;
    copy->units = units;
    copy->gear = gear;
    copy->decimals = decimals;
    return copy;
}

void SpeedDisplayUI::RemapAfterClone(const Engine::CloneMap& map)
{
    label = map.Map(label);
    units = map.Map(units);
    gear = map.Map(gear);
}

} // namespace DragRacing
