#pragma once

#include <memory>

#include "engine/core/ScopedSubscription.h"
#include "framework/Architecture/MVP/PresenterOf.h"
#include "framework/GameSpeed/IGameSpeedPanelView.h"
#include "framework/GameSpeed/IGameSpeedService.h"

namespace Korrin::GameSpeed {

// Steps the game speed up and down; shows nothing and does nothing without the service.
class GameSpeedPanelPresenter : public Architecture::MVP::PresenterOf<IGameSpeedPanelView> {
public:
    void IncreaseSpeed();
    void DecreaseSpeed();

protected:
    void Initialize() override;
    void Deinitialize() override;

private:
    std::shared_ptr<IGameSpeedService> _gameSpeedService;
    Engine::ScopedSubscription _speedChanged;
};

} // namespace Korrin::GameSpeed
