#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "framework/Architecture/MVP/PresenterOf.h"
#include "game/Cars/CarsService.h"
#include "game/Races/RaceData.h"
#include "game/UI/Races/IRaceView.h"

namespace DragRacing::UI {

// Fills a race card from a race: the opponent is the one the race session builds for the same
// seed, so the card shows the car the player will meet.
class RacePresenter : public Korrin::Architecture::MVP::PresenterOf<IRaceView> {
public:
    void SetData(const std::shared_ptr<Races::RaceData>& race);
    const std::shared_ptr<Races::RaceData>& Data() const { return _race; }

protected:
    void Initialize() override;
    // The card is part of list row templates (race rows, section cards).
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;

private:
    std::shared_ptr<Cars::CarsService> CarsService();

    std::shared_ptr<Cars::CarsService> _carsService;
    std::shared_ptr<Races::RaceData> _race;
};

} // namespace DragRacing::UI
