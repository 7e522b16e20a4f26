/*
 * Links a row's button to its presenter. While the view is initialised, a tap goes through
 * UI_Click to HandleInputInteraction, and the selection comes back through SetSelected as the
 * marker's active state. A missing button, marker or presenter turns its step into a no-op.
 */
#include "framework/UI/ListItemView.h"

namespace Korrin::UI {

void ListItemView::Initialize()
{
    View::Initialize();
    if (auto* button = _button.Get()) _click = button->OnClick.SubscribeScoped([this] { UI_Click(); });
}

void ListItemView::Deinitialize()
{
    _click.Reset();
    View::Deinitialize();
}

void ListItemView::SetSelected(bool isSelected)
{
    if (auto* marker = _selected.Get()) marker->SetActive(isSelected);
}

void ListItemView::UI_Click()
{
    if (auto* presenter = _presenter.Get()) presenter->HandleInputInteraction();
}

// The presenter and the click subscription are not copied, since they belong to one row. The
// copied references need RemapAfterClone before they can stand for the clone's own parts.
Engine::Component* ListItemView::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<ListItemView>();
    CopyViewTo(*copy);
    copy->_selected = _selected;
    copy->_button = _button;
    return copy;
}

void ListItemView::RemapAfterClone(const Engine::CloneMap& map)
{
    View::RemapAfterClone(map);
    _selected = map.Map(_selected);
    _button = map.Map(_button);
}

} // namespace Korrin::UI
