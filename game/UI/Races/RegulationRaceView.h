#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/Architecture/MVP/View.h"
#include "game/UI/Races/IRegulationRaceView.h"
#include "game/UI/Races/RaceRows.h"

namespace DragRacing::UI {

// The regulation races as a row of race cards; a tap on a card is the race's selection.
class RegulationRaceView final : public Korrin::Architecture::MVP::View, public IRegulationRaceView {
public:
    void SetRaces(const std::shared_ptr<RaceList>& races) override;
    const std::vector<Engine::Ref<RacePresenter>>& Rows() const { return _rows.Rows(); }

    // Set by the scene builder.
    Engine::Ref<Engine::GameObject> _racesList;
    RaceRows::RowFactory _makeRow;

private:
    RaceRows _rows;
};

} // namespace DragRacing::UI
