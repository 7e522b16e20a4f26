/*
 * Turns button clicks into presenter calls and shows the speed it is given as text. The click
 * subscriptions live from Initialize to Deinitialize, and the part of an empty widget reference is
 * skipped.
 */
#include "framework/GameSpeed/GameSpeedPanelView.h"

#include "engine/core/Format.h"

namespace Korrin::GameSpeed {

void GameSpeedPanelView::Initialize()
{
    View::Initialize();
    if (auto* button = _increase.Get())
        _clicks += button->OnClick.SubscribeScoped([this] {
            // The presenter is looked up at the click, so it may be set after Initialize.
            if (auto* p = _presenter.Get()) p->IncreaseSpeed();
        });
    if (auto* button = _decrease.Get())
        _clicks += button->OnClick.SubscribeScoped([this] {
            if (auto* p = _presenter.Get()) p->DecreaseSpeed();
        });
}

void GameSpeedPanelView::Deinitialize()
{
    _clicks.Clear();
    View::Deinitialize();
}

void GameSpeedPanelView::SetSpeed(float value)
{
    if (auto* label = _speed.Get()) label->Text = Engine::Format(_speedTextFormat, value);
}

void GameSpeedPanelView::SetIncreaseState(bool active)
{
    if (auto* button = _increase.Get()) button->SetInteractable(active);
}

void GameSpeedPanelView::SetDecreaseState(bool active)
{
    if (auto* button = _decrease.Get()) button->SetInteractable(active);
}

} // namespace Korrin::GameSpeed
