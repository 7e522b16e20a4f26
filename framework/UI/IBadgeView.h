/*
 * Lets BaseBadgePresenter drive a badge without knowing how it is drawn; state and count arrive in
 * separate calls.
 */
#pragma once

#include <cstdint>

#include "framework/Architecture/MVP/IView.h"
#include "framework/UI/BadgeState.h"

namespace Korrin::UI {

class IBadgeView : public virtual Architecture::MVP::IView {
public:
    virtual void SetBadgeState(BadgeState state) = 0;
    virtual void SetCount(std::int32_t count) = 0;
};

} // namespace Korrin::UI
