/*
 * Picks a tint's icon by its ID and hands it to the view.
 */
#include "game/UI/WindowTransparencyPresenter.h"

#include "engine/core/GameObject.h"

namespace DragRacing::UI {

void WindowTransparencyPresenter::SetData(const WindowTransparency& tint)
{
    // The view may not have been fetched yet on the first call.
    if (!View()) GetView();
    IWindowTransparencyView* view = View();
    if (!view) return;
    // With three icons, IDs 0 to 2 are known; -1 or 3 gives none.
    const bool known = tint.ID >= 0 && static_cast<std::size_t>(tint.ID) < _icons.size();
    view->SetIcon(known ? _icons[static_cast<std::size_t>(tint.ID)] : nullptr);
}

Engine::Component* WindowTransparencyPresenter::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<WindowTransparencyPresenter>();
    CopyPresenterTo(*copy);
    copy->_icons = _icons;
    return copy;
}

} // namespace DragRacing::UI
