#pragma once

#include <cstdint>

#include "engine/core/Event.h"
#include "framework/UI/BadgeState.h"

namespace Korrin::UI {

// What a badge shows; game services and screens implement it for their own badges.
class IBadgeDataProvider {
public:
    virtual ~IBadgeDataProvider() = default;
    virtual UI::BadgeState BadgeState() const = 0;
    virtual std::int32_t BadgeCount() const = 0;
    virtual Engine::Event<UI::BadgeState>& OnBadgeStateChanged() = 0;
    virtual Engine::Event<std::int32_t>& OnBadgeCountChanged() = 0;
};

} // namespace Korrin::UI
