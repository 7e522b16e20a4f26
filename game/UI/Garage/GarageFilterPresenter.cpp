/*
 * Steps the garage service through its sort orders and shows the current one on the button. The
 * service holds the order; this class keeps no copy, so ShowFilter reads it back after a press and
 * whenever the view starts showing.
 */
#include "game/UI/Garage/GarageFilterPresenter.h"

#include "framework/Architecture/AppServiceLocator.h"
#include "framework/Architecture/MVP/View.h"

namespace DragRacing::UI {

namespace {

// Must equal the number of GarageFilter values, which have to run from 0 without gaps for the wrap
// in SwitchFilter to work.
constexpr int FilterCount = 3;

} // namespace

void GarageFilterPresenter::Initialize()
{
    PresenterOf::Initialize();
    using Korrin::Architecture::ServiceLocatorScope;
    _garageService = Korrin::Architecture::AppServiceLocator::Instance().Get<Services::GarageService>(ServiceLocatorScope::Application);
    if (auto* view = View())
        _viewState = view->OnStateChanged().SubscribeScoped([this](Korrin::Architecture::MVP::ShowState state) {
            if (state == Korrin::Architecture::MVP::ShowState::Showing) ShowFilter();
        });
}

void GarageFilterPresenter::Deinitialize()
{
    _viewState.Reset();
    PresenterOf::Deinitialize();
}

void GarageFilterPresenter::SwitchFilter()
{
    if (!_garageService) return;
    // With three orders, 0 gives 1, 1 gives 2, and 2 gives 3 % 3 = 0.
    const int next = (static_cast<int>(_garageService->Filter()) + 1) % FilterCount;
    _garageService->SetFilter(static_cast<Services::GarageFilter>(next));
    ShowFilter();
}

void GarageFilterPresenter::ShowFilter()
{
    if (IGarageFilterView* view = View(); view && _garageService) view->SetFilter(_garageService->Filter());
}

} // namespace DragRacing::UI
