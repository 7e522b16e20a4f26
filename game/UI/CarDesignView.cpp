#include "game/UI/CarDesignView.h"

namespace DragRacing::UI {

void CarDesignView::SetCarVisual(std::shared_ptr<Engine::Texture> texture)
{
    // The replaced picture is dropped at once: the view held its only reference.
    _shown = std::move(texture);
    auto* image = _image.Get();
    if (!image) return;
    image->Sprite = _shown ? Engine::Sprite::FromTexture(_shown, "CarPicture") : nullptr;
    image->SetEnabled(static_cast<bool>(_shown));
}

void CarDesignView::SetLoadingState(bool loading)
{
    if (auto* object = _loading.Get()) object->SetActive(loading);
}

void CarDesignView::Deinitialize()
{
    if (auto* image = _image.Get()) image->Sprite.reset();
    _shown.reset();
    View::Deinitialize();
}

} // namespace DragRacing::UI
