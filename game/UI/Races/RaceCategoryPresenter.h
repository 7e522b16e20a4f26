#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "framework/Core/LoadScene.h"
#include "framework/RPG/RPGAttributesComponent.h"
#include "framework/UI/WindowManager.h"
#include "framework/UI/WindowPresenter.h"
#include "game/Cars/GarageService.h"
#include "game/Races/RaceSection.h"
#include "game/Races/RaceSession.h"
#include "game/Services/FuelService.h"
#include "game/Services/OnlineTicketService.h"
#include "game/UI/Races/IRaceCategoryView.h"

namespace DragRacing::UI {

// What a category window does when its race button finds fuel or tickets short. The refill
// windows belong to the meta-game screens; until the scene names them the player is told.
struct RefillWindows {
    std::function<bool()> OpenFuel;    // true when a window opened
    std::function<bool()> OpenTickets; // true when a window opened
};

// A race category window (campaign, tournament, duel, online): the section's open races, the
// chosen race's session and the race button, which pays the race's fuel and tickets, registers
// the session and loads the race scene.
class RaceCategoryPresenter : public Korrin::UI::WindowPresenter<IRaceCategoryView> {
public:
    void SetData(const std::shared_ptr<RaceSection>& section);
    void Race(const std::shared_ptr<Races::RaceCollectionData>& collection, const std::shared_ptr<Races::RaceData>& race,
              Korrin::Core::LoadScene* loadScene);
    // The race button.
    void Race();

    const std::shared_ptr<Races::RaceSession>& Session() const { return _raceSession; }
    // The requirement panel shows what the selected car lacks.
    bool RequirementMet() const { return _requirementMet; }

    // Set by the scene builder.
    Engine::Ref<Korrin::Core::LoadScene> _loadGameScene;
    RefillWindows _refillWindows;

protected:
    void Initialize() override;
    void Deinitialize() override;
    void ViewShowed() override;
    virtual void RacesDataModel_OnItemSelectedStateChanged(std::int32_t index, const std::shared_ptr<Races::RaceData>& race, bool selected);
    virtual void SetRaceSession(const std::shared_ptr<Races::RaceData>& race);

    std::shared_ptr<RaceList> _racesDataModel;
    std::shared_ptr<Services::GarageService> _garageService;
    Engine::Ref<Korrin::RPG::RPGAttributesComponent> _accountAttributes;
    std::shared_ptr<Races::RaceCollectionData> _data;
    std::vector<std::shared_ptr<Races::RaceData>> _validRaces;
    std::shared_ptr<Races::RaceSession> _raceSession;
    std::shared_ptr<Services::FuelService> _fuelService;
    std::shared_ptr<Services::OnlineTicketService> _onlineTicketService;
    Engine::Ref<Korrin::UI::WindowManager> _windowManager;

private:
    void ShowMessage(const std::string& text) const;

    Engine::ScopedSubscription _racesSelection;
    bool _requirementMet = false;
    // Set once the race button has paid and the race scene is on its way: a second press
    // before the scene changes pays nothing.
    bool _raceStarted = false;
};

class CampaignPresenter final : public RaceCategoryPresenter {};
class TournamentPresenter final : public RaceCategoryPresenter {};

// Picking a duel also moves the duel counter to it, so the duel card shows the last pick.
class DuelWindowPresenter final : public RaceCategoryPresenter {
protected:
    void RacesDataModel_OnItemSelectedStateChanged(std::int32_t index, const std::shared_ptr<Races::RaceData>& race, bool selected) override;
};

} // namespace DragRacing::UI
