#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/IDisposable.h"
#include "engine/core/ScopedSubscription.h"
#include "framework/RPG/ItemEntity.h"
#include "framework/VantorServices/RemoteConfig/IRemoteConfigSection.h"
#include "game/Cars/CarPackData.h"
#include "game/Cars/IFeaturedShopOffers.h"
#include "game/Services/FeaturedShopOfferRecords.h"
#include "game/Services/FeaturedShopSaveData.h"
#include "game/Services/FeaturedShopStorage.h"

namespace Korrin::RPG::Items {
class ItemsGameDatabase;
}
namespace DragRacing::Cars {
class CarsShopService;
}

namespace DragRacing::Services {

class ZorvaneRemoteConfig;

// The shop's "Featured" and "Currencies" offers: the shipped offers with the remote overrides
// applied, each validated (a bad one is dropped with one logged line naming it), published per
// section in sort order, and rebuilt whenever the override section changes. Also keeps, per
// offer, the last time it was shown.
class FeaturedShopOfferProvider final : public IFeaturedShopOffers, public Engine::IDisposable {
public:
    using OverrideSection = Korrin::VantorServices::RemoteConfig::IRemoteConfigSectionOf<FeaturedShopOfferOverridesConfigData>;
    using PackLookup = std::function<std::shared_ptr<Cars::CarPackData>(std::int32_t)>;
    using ItemLookup = std::function<std::shared_ptr<Korrin::RPG::Items::ItemEntity>(std::int32_t)>;
    using OfferList = IFeaturedShopOffers::OfferList;

    FeaturedShopOfferProvider(std::shared_ptr<const FeaturedShopStorage> storage, const FeaturedShopSaveData* saveData,
                              std::shared_ptr<OverrideSection> overrides, PackLookup packLookup, ItemLookup itemLookup,
                              std::function<void()> saveAction);
    // Over the game's services (each may be none): the remote "OverrideOfferData" section, the
    // shop's packs by id, the database's items by entity id, and a global save (no forced
    // upload) whenever a last-shown moment changes.
    FeaturedShopOfferProvider(std::shared_ptr<const FeaturedShopStorage> storage, const FeaturedShopSaveData* saveData,
                              const std::shared_ptr<ZorvaneRemoteConfig>& remoteConfig,
                              const std::shared_ptr<Cars::CarsShopService>& carsShop,
                              const std::shared_ptr<Korrin::RPG::Items::ItemsGameDatabase>& items);
    ~FeaturedShopOfferProvider() override;

    std::shared_ptr<const OfferList> GetOffers(ShopSections section) const override;
    bool TryGetOffer(const std::string& offerId, std::shared_ptr<const FeaturedShopOfferData>& offer) const;
    std::optional<Engine::DateTime> GetLastShownUtc(const std::string& offerId) const;
    void SetLastShownUtc(const std::string& offerId, Engine::DateTime moment);
    FeaturedShopSaveData GetSaveData() const;
    void Dispose() override;

    Engine::Event<> OffersChanged;

private:
    void ApplySaveData(const FeaturedShopSaveData* saveData);
    void Rebuild();
    bool TryParsePayload(const std::string& id, const std::string& text, std::shared_ptr<const FeaturedShopOfferPayload>& payload) const;
    bool ValidatePayload(const std::string& id, const FeaturedShopOfferPayload* payload) const;
    bool TryParsePrice(const std::string& id, const std::string& text, FeaturedShopOfferData& offer) const;
    bool TryCreateCurrencyPrice(const std::string& id, const FeaturedShopCurrencyPricePayload& currency,
                                Korrin::RPG::Items::PaymentData& price) const;

    std::shared_ptr<const FeaturedShopStorage> _storage;
    std::shared_ptr<OverrideSection> _overrides;
    PackLookup _packLookup;
    ItemLookup _itemLookup;
    std::function<void()> _saveAction;
    std::map<std::string, std::shared_ptr<const FeaturedShopOfferData>> _offersById;
    std::map<ShopSections, std::shared_ptr<const OfferList>> _offersBySection;
    std::map<std::string, Engine::DateTime> _lastShown;
    Engine::ScopedSubscription _overridesChanged;
};

} // namespace DragRacing::Services
