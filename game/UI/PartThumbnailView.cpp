/*
 * Applies a tile's pictures, colour and lock to its widgets, skipping those not set. The swatch
 * and the part picture are one image, so SetGraphics and SetColor both switch it and the later
 * call decides. Cloning copies the references, and RemapAfterClone then passes each through the
 * clone map.
 */
#include "game/UI/PartThumbnailView.h"

namespace DragRacing::UI {

void PartThumbnailView::SetGraphics(std::shared_ptr<Engine::Sprite> sprite, int index)
{
    auto* image = index == 0 ? _graphicsColor.Get() : _graphicsOutline.Get();
    if (!image) return;
    // The sprite is tested before the move below empties it.
    image->SetEnabled(static_cast<bool>(sprite));
    image->Sprite = std::move(sprite);
}

void PartThumbnailView::SetColor(Engine::Color color, bool show)
{
    auto* swatch = _graphicsColor.Get();
    if (swatch) {
        swatch->Color = color;
        swatch->SetEnabled(show && color.a != 0);
    }
    // The selection frame follows the swatch as just switched; without a swatch it stays on.
    if (auto* frame = _selectedImage.Get()) frame->SetEnabled(!swatch || swatch->Enabled());
}

void PartThumbnailView::SetLockShowState(bool show)
{
    if (auto* lock = _lock.Get()) lock->SetActive(show);
}

Engine::Component* PartThumbnailView::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<PartThumbnailView>();
    CopyViewTo(*copy);
    copy->_graphicsColor = _graphicsColor;
    copy->_graphicsOutline = _graphicsOutline;
    copy->_lock = _lock;
    copy->_selectedImage = _selectedImage;
    return copy;
}

void PartThumbnailView::RemapAfterClone(const Engine::CloneMap& map)
{
    View::RemapAfterClone(map);
    _graphicsColor = map.Map(_graphicsColor);
    _graphicsOutline = map.Map(_graphicsOutline);
    _lock = map.Map(_lock);
    _selectedImage = map.Map(_selectedImage);
}

} // namespace DragRacing::UI
