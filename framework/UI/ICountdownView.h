/*
 * CountdownPresenter passes the remaining time here on each refresh, and never a negative one.
 */
#pragma once

#include "engine/core/TimeSpan.h"
#include "framework/Architecture/MVP/IView.h"

namespace Korrin::UI {

class ICountdownView : public virtual Architecture::MVP::IView {
public:
    virtual void SetTimeSpan(Engine::TimeSpan tSpan) = 0;
};

} // namespace Korrin::UI
