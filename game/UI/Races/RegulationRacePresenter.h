#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "framework/Architecture/MVP/PresenterOf.h"
#include "framework/Core/LoadScene.h"
#include "game/Cars/GarageService.h"
#include "game/Races/RaceCollectionData.h"
#include "game/UI/Races/IRegulationRaceView.h"

namespace DragRacing::UI {

// The regulation races: tapping one starts it at once, without costs or checks, against an
// opponent seeded by the menu visit.
class RegulationRacePresenter : public Korrin::Architecture::MVP::PresenterOf<IRegulationRaceView> {
public:
    // Set by the scene builder.
    std::shared_ptr<Races::RaceCollectionData> Data;
    Engine::Ref<Korrin::Core::LoadScene> _loadGameScene;

protected:
    void Initialize() override;
    void Deinitialize() override;

private:
    std::shared_ptr<RaceList> _racesDataModel;
    std::shared_ptr<Services::GarageService> _garageService;
    Engine::ScopedSubscription _selection;
};

} // namespace DragRacing::UI
