/*
 * Contract of a widget that shows either a claim or a countdown running to the moment passed in.
 */
#pragma once

#include "engine/core/DateTime.h"
#include "framework/Architecture/MVP/IView.h"

namespace DragRacing::UI {

class IDailyLoginClaimOrCountdownView : public virtual Korrin::Architecture::MVP::IView {
public:
    virtual void ShowClaim() = 0;
    virtual void ShowCountdown(Engine::DateTime until) = 0;
};

} // namespace DragRacing::UI
