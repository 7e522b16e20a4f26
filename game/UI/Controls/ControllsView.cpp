/*
 * Connects the reset button to the presenter and the close button to the focus manager. The
 * handlers live from Initialize to Deinitialize.
 */
#include "game/UI/Controls/ControllsView.h"

#include "engine/core/GameObject.h"
#include "framework/Core/FocusManager.h"
#include "game/UI/Controls/ControllsPresenter.h"

namespace DragRacing::UI {

void ControllsView::Initialize()
{
    // The presenter is looked up on the view's own object, so both components must sit there for
    // reset to work.
    Engine::Ref<ControllsPresenter> presenter(GetGameObject()->GetComponent<ControllsPresenter>());
    if (auto* reset = _resetButton.Get())
        _subscriptions.push_back(reset->OnClick.SubscribeScoped([presenter] {
            if (auto* p = presenter.Get()) p->ResetControllsToDefault();
        }));
    if (auto* close = _closeButton.Get())
        _subscriptions.push_back(close->OnClick.SubscribeScoped([] { Korrin::Core::FocusManager::Close(); }));
}

void ControllsView::Deinitialize() { _subscriptions.clear(); }

} // namespace DragRacing::UI
