/*
 * Works out whether a badge should show from the garage's any-upgrade answer, each time the garage
 * reports a change and once when the hosting view first changes state. Without a garage service
 * the answer is no.
 */
#include "game/UI/Garage/CarUpgradesBadgePresenter.h"

#include "framework/Architecture/AppServiceLocator.h"
#include "game/UI/Garage/CarUpgradeBadgePresenter.h"

namespace DragRacing::UI {

void CarUpgradesBadgePresenter::Initialize()
{
    BaseBadgePresenter::Initialize();
    using Korrin::Architecture::ServiceLocatorScope;
    _garageService = Korrin::Architecture::AppServiceLocator::Instance().Get<Services::GarageService>(ServiceLocatorScope::Application);
    if (_garageService) _anyUpgradeChanged = _garageService->OnAnyUpgradeChanged.SubscribeScoped([this] { UpdateShowState(); });
    if (auto* view = dynamic_cast<Korrin::Architecture::MVP::IView*>(View()))
        _viewState = view->OnStateChanged().SubscribeScoped([this](Korrin::Architecture::MVP::ShowState) {
            // Dropped before the update, so a view state change caused by UpdateShowState does not
            // come back into this handler.
            _viewState.Reset();
            UpdateShowState();
        });
}

void CarUpgradesBadgePresenter::Deinitialize()
{
    BaseBadgePresenter::Deinitialize();
    _anyUpgradeChanged.Reset();
    _viewState.Reset();
}

void CarUpgradesBadgePresenter::UpdateShowState()
{
    CarUpgradeBadgePresenter::ShowFor(dynamic_cast<Korrin::Architecture::MVP::IView*>(View()), _garageService && _garageService->AnyUpgrade());
}

} // namespace DragRacing::UI
