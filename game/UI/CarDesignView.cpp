/*
 * Shows a captured car picture by wrapping its texture in a sprite, and switches the loading
 * object independently of it. A null texture clears the sprite and disables the image.
 */
#include "game/UI/CarDesignView.h"

#include "engine/core/GameObject.h"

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

Engine::Component* CarDesignView::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<CarDesignView>();
    CopyViewTo(*copy);
    // These refs still point into the original until RemapAfterClone maps them to the clone's own
    // objects. The shown texture is not copied.
    copy->_image = _image;
    copy->_loading = _loading;
    return copy;
}

void CarDesignView::RemapAfterClone(const Engine::CloneMap& map)
{
    View::RemapAfterClone(map);
    _image = map.Map(_image);
    _loading = map.Map(_loading);
}

} // namespace DragRacing::UI
