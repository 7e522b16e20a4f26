/*
 * Applies colour and sprite to the tile's image, doing nothing when none is set.
 */
#include "game/UI/Shop/CarPartView.h"

namespace DragRacing::UI::Shop {

void CarPartView::SetColor(Engine::Color color)
{
    if (auto* image = _image.Get()) image->Color = color;
}

void CarPartView::SetSprite(std::shared_ptr<Engine::Sprite> sprite)
{
    if (auto* image = _image.Get()) image->Sprite = std::move(sprite);
}

Engine::Component* CarPartView::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<CarPartView>();
    CopyViewTo(*copy);
    copy->_image = _image;
    return copy;
}

void CarPartView::RemapAfterClone(const Engine::CloneMap& map)
{
    View::RemapAfterClone(map);
    // CloneTo copied the reference as it stood, to the source tile's image; unmapped, the clone
    // would go on changing the original.
    _image = map.Map(_image);
}

} // namespace DragRacing::UI::Shop
