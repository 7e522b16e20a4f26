/*
 * What the presenter can tell the speed panel: who its presenter is, the speed to show, and
 * whether each step button can be used.
 */
#pragma once

#include "framework/Architecture/MVP/IView.h"

namespace Korrin::GameSpeed {

class GameSpeedPanelPresenter;

class IGameSpeedPanelView : public virtual Architecture::MVP::IView {
public:
    virtual void SetPresenter(GameSpeedPanelPresenter* presenter) = 0;
    virtual void SetSpeed(float value) = 0;
    virtual void SetIncreaseState(bool active) = 0;
    virtual void SetDecreaseState(bool active) = 0;
};

} // namespace Korrin::GameSpeed
