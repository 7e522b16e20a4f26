#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "framework/RPG/RPGAttributesComponent.h"
#include "framework/UI/WindowManager.h"
#include "framework/UI/WindowPresenter.h"
#include "game/Cars/GarageService.h"
#include "game/Races/BaseRaceProvider.h"
#include "game/RewardSystems/TrophyRoad.h"
#include "game/UI/Races/ISelectRaceView.h"

namespace DragRacing::UI {

// The race selection window: the sections open to the selected car as cards, rebuilt at every
// show; a card opens its section's category window.
class SelectRacePresenter : public Korrin::UI::WindowPresenter<ISelectRaceView> {
public:
    // The duel section opens once the first campaign race is won; online races above this tier.
    static constexpr std::int32_t CampaignCounterID = 77;
    static constexpr std::int32_t OnlineTrophyTier = 5;

    void ShowView(Korrin::Architecture::MVP::ViewCallback callback = {}) override;
    void OpenDuel(const std::shared_ptr<RaceSection>& section);
    void OpenTournament(const std::shared_ptr<RaceSection>& section);
    void OpenCampaign(const std::shared_ptr<RaceSection>& section);
    void OpenOnline(const std::shared_ptr<RaceSection>& section);

    const std::shared_ptr<RaceSectionList>& Sections() const { return _sections; }

    // Set by the scene builder.
    Engine::Ref<BaseRaceProvider> _duelRaceProvider;
    Engine::Ref<BaseRaceProvider> _tournamentRaceProvider;
    Engine::Ref<BaseRaceProvider> _campaignRaceProvider;
    Engine::Ref<BaseRaceProvider> _carTournamentRaceProvider;
    Engine::Ref<BaseRaceProvider> _onlineRaceProvider;

protected:
    void Initialize() override;
    void Deinitialize() override;

private:
    void BuildSections();
    void Sections_OnItemSelectedStateChanged(std::int32_t index, const std::shared_ptr<RaceSection>& section, bool selected);
    template <class T>
    void OpenSection(const std::shared_ptr<RaceSection>& section);

    Engine::Ref<Korrin::UI::WindowManager> _windowManager;
    std::shared_ptr<RaceSectionList> _sections;
    Engine::Ref<Korrin::RPG::RPGAttributesComponent> _accountAttributes;
    std::shared_ptr<Services::GarageService> _garageService;
    std::shared_ptr<RewardSystems::TrophyRoad> _trophyRoad;
    Engine::ScopedSubscription _sectionsSelection;
    Engine::ScopedSubscription _attributesChanged;
};

} // namespace DragRacing::UI
