/*
 * Switches the window between its season and no-season parts as the current season comes and goes.
 * Bind stores the season and sets that state, both at start and on each change, and ViewShowed
 * sets it once more after the nested presenters have been shown.
 */
#include "game/UI/Season/SeasonWindowPresenter.h"

#include "framework/Architecture/ScopedServiceLocator.h"

namespace DragRacing::UI {

void SeasonWindowPresenter::Initialize()
{
    WindowPresenter::Initialize();
    _seasonRuntimeService = ServiceLocator()->Get<RewardSystems::ISeasonRuntimeService>(Korrin::Architecture::ServiceLocatorScope::Application);
    if (!_seasonRuntimeService) {
        Bind(nullptr);
        return;
    }
    _seasonChanged = _seasonRuntimeService->CurrentSeasonChanged().SubscribeScoped([this](std::shared_ptr<RewardSystems::Season> season) {
        // Goes through the no-season state even when one season directly follows another, so the
        // season parts are switched off and on again around the change.
        if (auto* view = View()) view->SetSeasonShowState(false);
        Bind(std::move(season));
    });
    Bind(_seasonRuntimeService->CurrentSeason());
}

void SeasonWindowPresenter::Deinitialize()
{
    _seasonChanged.Reset();
    // Leaves the view in its no-season state, whatever was bound.
    if (auto* view = View()) view->SetSeasonShowState(false);
    WindowPresenter::Deinitialize();
}

void SeasonWindowPresenter::ViewShowed()
{
    WindowPresenter::ViewShowed();
    // The header and the track react to being shown (the claim marker, the scroll); then only
    // what the season allows stays shown.
    for (auto& nested : _nestedPresenters)
        if (auto* part = nested.Get()) part->ShowView();
    if (auto* view = View()) view->SetSeasonShowState(_season != nullptr);
}

void SeasonWindowPresenter::Bind(std::shared_ptr<RewardSystems::Season> season)
{
    _season = std::move(season);
    if (auto* view = View()) view->SetSeasonShowState(_season != nullptr);
}

} // namespace DragRacing::UI
