#pragma once

#include "engine/core/Ref.h"
#include "framework/Architecture/MVP/View.h"
#include "game/UI/Races/IRegulationRaceView.h"
#include "game/UI/Races/RaceDataListPresenter.h"

namespace DragRacing::UI {

// The regulation races as a list of race cards; a tap on a card is the race's selection.
class RegulationRaceView final : public Korrin::Architecture::MVP::View, public IRegulationRaceView {
public:
    void SetRaces(const std::shared_ptr<RaceList>& races) override;

    // Set by the scene builder.
    Engine::Ref<RaceDataListPresenter> _racesList;
};

} // namespace DragRacing::UI
