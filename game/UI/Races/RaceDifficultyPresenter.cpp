/*
 * Rates an opponent against the garage's selected car through RaceCardText, then keeps the step
 * and hands it to the view.
 */
#include "game/UI/Races/RaceDifficultyPresenter.h"

#include "framework/Architecture/AppServiceLocator.h"
#include "game/UI/Races/RaceCardText.h"

namespace DragRacing::UI {

void RaceDifficultyPresenter::Initialize()
{
    PresenterOf::Initialize();
    _garageService = GarageService();
}

// A card filled before its window initialised it still measures against the selected car.
std::shared_ptr<Services::GarageService> RaceDifficultyPresenter::GarageService()
{
    if (_garageService) return _garageService;
    // The result isn't stored here, so calls made before Initialize look the service up again each
    // time.
    return Korrin::Architecture::AppServiceLocator::Instance().Get<Services::GarageService>(
        Korrin::Architecture::ServiceLocatorScope::Application);
}

Engine::Component* RaceDifficultyPresenter::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<RaceDifficultyPresenter>();
    // The garage isn't copied; the clone finds it for itself.
    CopyPresenterTo(*copy);
    return copy;
}

void RaceDifficultyPresenter::SetOpponent(const std::shared_ptr<Cars::CarData>& opponent, const OpponentAIData* ai)
{
    auto garage = GarageService();
    const std::int32_t player = garage && garage->SelectedCar() ? garage->SelectedCar()->PowerIndex() : 0;
    // A missing car on either side counts as power index 0; with both missing the difference is 0,
    // which gives step 2.
    _difficulty = RaceCardText::Difficulty(player, opponent ? opponent->PowerIndex() : 0, ai);
    if (auto* view = View()) view->SetDifficulty(_difficulty);
}

} // namespace DragRacing::UI
