/*
 * Puts a section's icon and title into an image and a text label, skipping a part that is not set.
 */
#include "game/UI/Shop/ShopSectionInfoView.h"

namespace DragRacing::UI::Shop {

void ShopSectionInfoView::SetIcon(std::shared_ptr<Engine::Sprite> icon)
{
    auto* image = _icon.Get();
    if (!image) return;
    // The null test has to come before the move below, which leaves icon empty.
    image->GetGameObject()->SetActive(icon != nullptr);
    image->Sprite = std::move(icon);
}

void ShopSectionInfoView::SetTitle(const std::string& title)
{
    if (auto* label = _title.Get()) label->Text = title;
}

Engine::Component* ShopSectionInfoView::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<ShopSectionInfoView>();
    CopyViewTo(*copy);
    copy->_icon = _icon;
    copy->_title = _title;
    return copy;
}

void ShopSectionInfoView::RemapAfterClone(const Engine::CloneMap& map)
{
    View::RemapAfterClone(map);
    // Until mapped, the copied references still point at the source's parts.
    _icon = map.Map(_icon);
    _title = map.Map(_title);
}

} // namespace DragRacing::UI::Shop
