#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/Architecture/MVP/View.h"
#include "game/UI/CarTierPresenter.h"
#include "game/UI/Races/CarRequirementPresenter.h"
#include "game/UI/Races/IRaceCategoryView.h"
#include "game/UI/Races/RaceCollectionPresenter.h"
#include "game/UI/Races/RaceDataListPresenter.h"
#include "game/UI/Races/RacePresenter.h"

namespace DragRacing::UI {

// A category window's widgets: the header, the race list (one race selected at a time), the
// large card, the requirement panels and text.
class RaceCategoryView : public Korrin::Architecture::MVP::View, public virtual IRaceCategoryView {
public:
    void SetRace(const std::shared_ptr<Races::RaceData>& race) override;
    void SetRaces(const std::shared_ptr<RaceList>& races) override;
    void SetRaceCollection(const std::shared_ptr<Races::RaceCollectionData>& collection) override;
    void SetPanelState(int state) override;
    void SetRequirements(Cars::CarTier tier, const std::shared_ptr<CarEntity>& car) override;

    // Set by the scene builder; each may be missing.
    Engine::Ref<RaceDataListPresenter> _racesList;
    Engine::Ref<RaceCollectionPresenter> _racesCollection;
    Engine::Ref<RacePresenter> _racesPresenter;
    std::vector<Engine::Ref<Engine::GameObject>> _panelStates;
    Engine::Ref<CarTierPresenter> _requiredCarTier;
    Engine::Ref<CarRequirementPresenter> _requiredCar;
};

} // namespace DragRacing::UI
