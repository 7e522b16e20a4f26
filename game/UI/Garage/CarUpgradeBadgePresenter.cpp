/*
 * Shows or hides a badge by whether the garage can upgrade one category. A new category and the
 * garage's upgrade event both run UpdateShowState, which asks the garage and leaves the change of
 * the view to ShowFor.
 */
#include "game/UI/Garage/CarUpgradeBadgePresenter.h"

#include "engine/core/GameObject.h"
#include "framework/Architecture/AppServiceLocator.h"

namespace DragRacing::UI {

using Korrin::Architecture::MVP::ShowState;

void CarUpgradeBadgePresenter::ShowFor(Korrin::Architecture::MVP::IView* view, bool condition)
{
    if (!view) return;
    const ShowState state = view->State();
    // A view already shown or being shown is not activated again, so repeated events do not
    // restart it; one that is Hiding is turned back on when the condition holds again.
    if (condition && state != ShowState::Showed && state != ShowState::Showing) view->SetActive(true);
    else if (!condition && state != ShowState::Hidden && state != ShowState::Hidding) view->SetActive(false);
}

void CarUpgradeBadgePresenter::Initialize()
{
    BaseBadgePresenter::Initialize();
    using Korrin::Architecture::ServiceLocatorScope;
    _garageService = Korrin::Architecture::AppServiceLocator::Instance().Get<Services::GarageService>(ServiceLocatorScope::Application);
    if (_garageService) _anyUpgradeChanged = _garageService->OnAnyUpgradeChanged.SubscribeScoped([this] { UpdateShowState(); });
}

void CarUpgradeBadgePresenter::Deinitialize()
{
    BaseBadgePresenter::Deinitialize();
    _anyUpgradeChanged.Reset();
}

void CarUpgradeBadgePresenter::SetCategory(Cars::UpgradeCategory category)
{
    _category = category;
    UpdateShowState();
}

void CarUpgradeBadgePresenter::UpdateShowState()
{
    // With no garage service, as before Initialize, the condition is false and the badge is
    // hidden.
    ShowFor(dynamic_cast<Korrin::Architecture::MVP::IView*>(View()), _garageService && _garageService->CanUpgrade(_category));
}

Engine::Component* CarUpgradeBadgePresenter::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<CarUpgradeBadgePresenter>();
    CopyPresenterTo(*copy);
    return copy;
}

} // namespace DragRacing::UI
