#pragma once

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "framework/Architecture/MVP/View.h"
#include "game/UI/CarTierPresenter.h"
#include "game/UI/Races/CarRequirementPresenter.h"
#include "game/UI/Races/IRaceCategoryView.h"
#include "game/UI/Races/RaceCollectionPresenter.h"
#include "game/UI/Races/RacePresenter.h"
#include "game/UI/Races/RaceRows.h"

namespace DragRacing::UI {

// A category window's widgets: the header, the race list (rows made by the scene's row
// layout, one race selected at a time), the large card, the requirement panels and text.
class RaceCategoryView : public Korrin::Architecture::MVP::View, public virtual IRaceCategoryView {
public:
    using RowFactory = RaceRows::RowFactory;

    void SetRace(const std::shared_ptr<Races::RaceData>& race) override;
    void SetRaces(const std::shared_ptr<RaceList>& races) override;
    void SetRaceCollection(const std::shared_ptr<Races::RaceCollectionData>& collection) override;
    void SetPanelState(int state) override;
    void SetRequirements(Cars::CarTier tier, const std::shared_ptr<CarEntity>& car) override;

    const std::vector<Engine::Ref<RacePresenter>>& Rows() const { return _rows.Rows(); }

    // Set by the scene builder; each may be missing.
    Engine::Ref<Engine::GameObject> _racesList;
    RowFactory _makeRow;
    Engine::Ref<RaceCollectionPresenter> _racesCollection;
    Engine::Ref<RacePresenter> _racesPresenter;
    std::vector<Engine::Ref<Engine::GameObject>> _panelStates;
    Engine::Ref<CarTierPresenter> _requiredCarTier;
    Engine::Ref<CarRequirementPresenter> _requiredCar;

private:
    void MarkSelected();

    std::shared_ptr<RaceList> _races;
    RaceRows _rows;
    Engine::ScopedSubscription _selection;
};

} // namespace DragRacing::UI
