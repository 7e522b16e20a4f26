#pragma once

#include <cstdint>
#include <memory>

#include "framework/Tasks/BaseTask.h"
#include "game/Cars/CarPackCollection.h"
#include "game/Services/FeaturedShopStorage.h"

namespace DragRacing::Services {

// Start-up: once per process, builds the featured offers from the shipped storage, the saved
// last-shown moments and the remote overrides, and registers the provider.
class InitializeFeaturedShopOfferProvider final : public Korrin::Tasks::BaseTask {
public:
    void Activate() override;

    // The first pack of the collection whose ownership tag has that entity id; none otherwise.
    std::shared_ptr<Cars::CarPackData> ResolvePack(std::int32_t id) const;

    // Set by the scene builder.
    std::shared_ptr<Cars::CarPackCollection> _packs;
    std::shared_ptr<const FeaturedShopStorage> _storage;
};

} // namespace DragRacing::Services
