/*
 * Scene side of the speed panel: it holds the widgets and the presenter that clicks are passed to,
 * and takes the speed back through the view interface.
 */
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "framework/Architecture/MVP/View.h"
#include "framework/GameSpeed/GameSpeedPanelPresenter.h"
#include "framework/GameSpeed/IGameSpeedPanelView.h"

namespace Korrin::GameSpeed {

class GameSpeedPanelView : public Architecture::MVP::View, public IGameSpeedPanelView {
public:
    void SetPresenter(GameSpeedPanelPresenter* presenter) override { _presenter = presenter; }
    void SetSpeed(float value) override;
    void SetIncreaseState(bool active) override;
    void SetDecreaseState(bool active) override;

    // Set by the scene builder; each may be empty.
    Engine::Ref<Engine::TextLabel> _speed;
    // At most one decimal, dropped when zero: 1.5 shows as x1.5 and 2 as x2.
    std::string _speedTextFormat = "x{0:0.#}";
    Engine::Ref<Engine::Button> _increase;
    Engine::Ref<Engine::Button> _decrease;

protected:
    void Initialize() override;
    void Deinitialize() override;

private:
    // Checked at each click, so clicks without a presenter do nothing.
    Engine::Ref<GameSpeedPanelPresenter> _presenter;
    // Holds the subscriptions of both buttons, so one Clear drops them together.
    Engine::SubscriptionSet _clicks;
};

} // namespace Korrin::GameSpeed
