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
    if (nitro <= 0) GetGameObject()->SetActive(false);
}

} // namespace DragRacing
