/*
 * Links the speed panel to the application's game speed service: step requests go to the service,
 * and speed changes come back to the view through a subscription. Until Initialize has found the
 * service, both step methods do nothing.
 */
#include "framework/GameSpeed/GameSpeedPanelPresenter.h"

namespace Korrin::GameSpeed {

void GameSpeedPanelPresenter::Initialize()
{
    PresenterOf::Initialize();
    IGameSpeedPanelView* view = View();
    if (view) view->SetPresenter(this);
    _gameSpeedService = ServiceLocator()->Get<IGameSpeedService>(Architecture::ServiceLocatorScope::Application);
    if (!_gameSpeedService) return;
    _speedChanged = _gameSpeedService->OnSpeedChanged().SubscribeScoped([this](float speed) {
        if (auto* v = View()) v->SetSpeed(speed);
    });
    // The event reports only later changes, so the current speed is pushed once here.
    if (view) view->SetSpeed(_gameSpeedService->CurrentSpeed());
}

void GameSpeedPanelPresenter::Deinitialize()
{
    PresenterOf::Deinitialize();
    _speedChanged.Reset();
}

void GameSpeedPanelPresenter::IncreaseSpeed()
{
    if (_gameSpeedService && _gameSpeedService->CanIncreaseSpeed()) _gameSpeedService->IncreaseSpeed();
}

void GameSpeedPanelPresenter::DecreaseSpeed()
{
    if (_gameSpeedService && _gameSpeedService->CanDecreaseSpeed()) _gameSpeedService->DecreaseSpeed();
}

} // namespace Korrin::GameSpeed
