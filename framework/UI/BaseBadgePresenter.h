#pragma once

#include "engine/core/ScopedSubscription.h"
#include "framework/Architecture/MVP/PresenterOf.h"
#include "framework/UI/IBadgeDataProvider.h"
#include "framework/UI/IBadgeView.h"

namespace Korrin::UI {

// Binds a badge view to a provider: shown for every state but None, updated on each change.
class BaseBadgePresenter : public Architecture::MVP::PresenterOf<IBadgeView> {
public:
    // The provider must outlive the binding or be replaced (or the presenter deinitialised) first.
    virtual void SetBadgeDataProvider(IBadgeDataProvider* provider);
    virtual void SetBadgeState(BadgeState state);
    virtual void SetCount(std::int32_t count);

    IBadgeDataProvider* BadgeProvider() const { return _badgeProvider; }

protected:
    void Deinitialize() override;

private:
    IBadgeDataProvider* _badgeProvider = nullptr;
    Engine::SubscriptionSet _providerSubscriptions;
};

} // namespace Korrin::UI
