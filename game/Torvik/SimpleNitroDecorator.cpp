#include "game/Torvik/SimpleNitroDecorator.h"

#include "engine/core/GameObject.h"

namespace DragRacing {

void SimpleNitroDecorator::SetProgress(float p)
{
    if (auto* image = _progress.Get()) image->SetFillAmount(p);
}

void SimpleNitroDecorator::Refresh()
{
    if (!_source || !_source->IsValid()) return;
    const float nitro = _source->Nitro();
    SetProgress(nitro);
    // Spent: hidden for the rest of the race. Before the car's first step its nitro reads 0 too,
    // so only nitro that was there and is gone counts as spent.
    if (nitro > 0) _hadNitro = true;
    else if (_hadNitro) GetGameObject()->SetActive(false);
}

} // namespace DragRacing

namespace DragRacing {

Engine::Component* SimpleNitroDecorator::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<SimpleNitroDecorator>();
    copy->_progress = _progress;
    return copy;
}

void SimpleNitroDecorator::RemapAfterClone(const Engine::CloneMap& map) { _progress = map.Map(_progress); }

} // namespace DragRacing
