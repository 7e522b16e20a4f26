#pragma once

#include "framework/UI/IBadgeDataProvider.h"

namespace Korrin::UI {

// A plain badge provider: the state event fires on a real change, the count event on every set.
class BadgeDataModel : public IBadgeDataProvider {
public:
    UI::BadgeState BadgeState() const override { return _badgeState; }
    std::int32_t BadgeCount() const override { return _badgeCount; }
    Engine::Event<UI::BadgeState>& OnBadgeStateChanged() override { return _onBadgeStateChanged; }
    Engine::Event<std::int32_t>& OnBadgeCountChanged() override { return _onBadgeCountChanged; }

    void SetBadgeState(UI::BadgeState state)
    {
        if (_badgeState == state) return;
        _badgeState = state;
        _onBadgeStateChanged.Raise(state);
    }
    void SetBadgeCount(std::int32_t count)
    {
        _badgeCount = count;
        _onBadgeCountChanged.Raise(count);
    }

private:
    UI::BadgeState _badgeState = UI::BadgeState::None;
    std::int32_t _badgeCount = 0;
    Engine::Event<UI::BadgeState> _onBadgeStateChanged;
    Engine::Event<std::int32_t> _onBadgeCountChanged;
};

} // namespace Korrin::UI
