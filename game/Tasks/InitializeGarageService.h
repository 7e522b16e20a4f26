#pragma once

#include <cstdint>
#include <memory>

#include "framework/Tasks/BaseTask.h"
#include "game/Cars/GarageService.h"
#include "game/Cars/GarageSaveData.h"
#include "game/Database/ZorvaneDatabase.h"

namespace DragRacing::Services {

// Start-up: builds the garage from the loaded shared save (or an empty one) and registers it
// in the Application scope, replacing any earlier one. Runs after the save manager, the
// account actor and the cars service.
class InitializeGarageService final : public Korrin::Tasks::BaseTask {
public:
    void Activate() override;

    // The garage of a saved section. Saved cars of models the content no longer has stay out
    // of the garage but are kept for the next save; a selected index or filter out of range
    // reads as none and PowerIndex.
    static std::shared_ptr<GarageService> CreateGarage(const Cars::GarageSaveData& saved, const ZorvaneDatabase& database,
                                                       std::shared_ptr<Cars::CarsService> carsService,
                                                       Korrin::RPG::AccountActor* accountActor);
};

} // namespace DragRacing::Services
