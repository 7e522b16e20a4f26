/*
 * Declares the presenter that turns an opponent into a difficulty step and remembers it for
 * callers.
 */
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "framework/Architecture/MVP/PresenterOf.h"
#include "game/Cars/CarData.h"
#include "game/Cars/GarageService.h"
#include "game/Races/OpponentAIData.h"
#include "game/UI/Races/IRaceDifficultyView.h"

namespace DragRacing::UI {

// How hard the opponent is for the garage's selected car (RaceCardText::Difficulty).
class RaceDifficultyPresenter : public Korrin::Architecture::MVP::PresenterOf<IRaceDifficultyView> {
public:
    // A null ai makes the opponent count with its full power index. Call again after the selected
    // car changes, since the step is computed only here.
    void SetOpponent(const std::shared_ptr<Cars::CarData>& opponent, const OpponentAIData* ai);
    int Difficulty() const { return _difficulty; }

protected:
    void Initialize() override;
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;

private:
    std::shared_ptr<Services::GarageService> GarageService();

    std::shared_ptr<Services::GarageService> _garageService;
    // Stays 0, the easiest step, until SetOpponent runs.
    int _difficulty = 0;
};

} // namespace DragRacing::UI
