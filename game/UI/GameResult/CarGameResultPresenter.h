#pragma once

#include <memory>

#include "framework/Architecture/MVP/PresenterOf.h"
#include "game/UI/GameResult/CarGameResult.h"
#include "game/UI/GameResult/ICarGameResultView.h"

namespace DragRacing::Settings {
class ZorvaneSettings;
}

namespace DragRacing::UI {

// Shows one car's result in the speed unit the settings name at that moment.
class CarGameResultPresenter final : public Korrin::Architecture::MVP::PresenterOf<ICarGameResultView> {
public:
    void SetData(const CarGameResult& result);

protected:
    void Initialize() override;

private:
    std::shared_ptr<Settings::ZorvaneSettings> _appSettings;
};

} // namespace DragRacing::UI
