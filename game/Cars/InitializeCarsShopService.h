#pragma once

#include <memory>

#include "framework/Tasks/BaseTask.h"
#include "game/Cars/CarPackCollection.h"
#include "game/Cars/IClaimWindows.h"
#include "game/Cars/IControlSkinPacks.h"

namespace DragRacing {
class ZorvaneDatabase;
}

namespace DragRacing::Cars {

// Start-up, after the garage: builds the cars shop over the database, the cars and garage
// services, the account and the featured offers (when registered by then), and registers it in
// the Application scope, replacing any earlier one.
class InitializeCarsShopService final : public Korrin::Tasks::BaseTask {
public:
    void Activate() override;

    // Set by the scene builder.
    std::shared_ptr<CarPackCollection> _packCollection;
    // Handed in rather than looked up, so the cars library needs no header of the database that
    // builds on it.
    std::shared_ptr<ZorvaneDatabase> _database; // may be none
    std::shared_ptr<IControlSkinPacks> _controlSkinCatalog; // may be none
    std::shared_ptr<IClaimWindows> _claimWindows;                   // may be none
};

} // namespace DragRacing::Cars
