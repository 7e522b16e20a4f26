/*
 * Writes a collection's title, sprites and colour into the header's widgets, and carries the
 * widget references over when the header is cloned.
 */
#include "game/UI/Races/RaceCollectionView.h"

namespace DragRacing::UI {

namespace {

void Put(Engine::Image* image, std::shared_ptr<Engine::Sprite> sprite)
{
    if (!image) return;
    // Must come before the move below, which leaves sprite null and would make the test fail for
    // every image.
    image->SetEnabled(sprite != nullptr);
    image->Sprite = std::move(sprite);
}

} // namespace

void RaceCollectionView::SetTitle(const std::string& text)
{
    if (auto* label = _title.Get()) label->Text = text;
}

void RaceCollectionView::SetTypeIcon(std::shared_ptr<Engine::Sprite> sprite) { Put(_type.Get(), std::move(sprite)); }

void RaceCollectionView::SetBackground(std::shared_ptr<Engine::Sprite> sprite) { Put(_background.Get(), std::move(sprite)); }

void RaceCollectionView::SetColor(Engine::Color color)
{
    for (const auto& ref : _colors)
        if (auto* image = ref.Get()) image->Color = color;
}

Engine::Component* RaceCollectionView::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<RaceCollectionView>();
    CopyViewTo(*copy);
    // These references still point at the template's widgets; RemapAfterClone turns them to the
    // clone's.
    copy->_type = _type;
    copy->_background = _background;
    copy->_colors = _colors;
    copy->_title = _title;
    return copy;
}

void RaceCollectionView::RemapAfterClone(const Engine::CloneMap& map)
{
    View::RemapAfterClone(map);
    // Without this step a cloned header would write its title and images into the template.
    _type = map.Map(_type);
    _background = map.Map(_background);
    for (auto& image : _colors) image = map.Map(image);
    _title = map.Map(_title);
}

} // namespace DragRacing::UI
