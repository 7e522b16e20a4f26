/*
 * Shows a tint icon and keeps the image reference right when the object is cloned.
 */
#include "game/UI/WindowTransparencyView.h"

#include "engine/core/GameObject.h"

namespace DragRacing::UI {

void WindowTransparencyView::SetIcon(std::shared_ptr<Engine::Sprite> icon)
{
    if (auto* image = _icon.Get()) {
        image->Sprite = icon;
        // Without an icon the image is disabled rather than left drawing without a sprite.
        image->SetEnabled(static_cast<bool>(icon));
    }
}

Engine::Component* WindowTransparencyView::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<WindowTransparencyView>();
    CopyViewTo(*copy);
    copy->_icon = _icon;
    return copy;
}

void WindowTransparencyView::RemapAfterClone(const Engine::CloneMap& map)
{
    View::RemapAfterClone(map);
    // CloneTo copied the source's reference; this replaces it with the mapped one.
    _icon = map.Map(_icon);
}

} // namespace DragRacing::UI
