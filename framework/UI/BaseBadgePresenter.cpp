/*
 * Pushes the provider's count and state into the view once on binding, then again on each of its
 * events. Binding null hides the badge, and without a view the updates are dropped.
 */
#include "framework/UI/BaseBadgePresenter.h"

namespace Korrin::UI {

void BaseBadgePresenter::SetBadgeDataProvider(IBadgeDataProvider* provider)
{
    // Dropped first, so the old provider's events can't reach the view after the swap.
    _providerSubscriptions.Clear();
    _badgeProvider = provider;
    if (!provider) {
        SetBadgeState(BadgeState::None);
        return;
    }
    // The count goes before the state, so the number is already right when the state makes the
    // badge visible.
    SetCount(provider->BadgeCount());
    SetBadgeState(provider->BadgeState());
    _providerSubscriptions += provider->OnBadgeStateChanged().SubscribeScoped([this](BadgeState state) { SetBadgeState(state); });
    _providerSubscriptions += provider->OnBadgeCountChanged().SubscribeScoped([this](std::int32_t count) { SetCount(count); });
}

void BaseBadgePresenter::SetBadgeState(BadgeState state)
{
    IBadgeView* view = View();
    if (!view) return;
    view->SetBadgeState(state);
    view->SetActive(state != BadgeState::None);
}

void BaseBadgePresenter::SetCount(std::int32_t count)
{
    if (IBadgeView* view = View()) view->SetCount(count);
}

// The provider stays stored; only the listening ends.
void BaseBadgePresenter::Deinitialize()
{
    PresenterOf::Deinitialize();
    _providerSubscriptions.Clear();
}

} // namespace Korrin::UI
