#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/RPG/AccountActor.h"
#include "framework/RPG/InventoryComponent.h"
#include "framework/RPG/ItemFactoryData.h"
#include "framework/RPG/PaymentData.h"
#include "framework/RPG/RPGTagsComponent.h"
#include "game/Cars/CarPackCollection.h"
#include "game/Cars/CarPackData.h"
#include "game/Cars/CarPackState.h"
#include "game/Cars/CarShopOffer.h"
#include "game/Cars/CarsService.h"
#include "game/Cars/FeaturedShopOfferData.h"
#include "game/Cars/IClaimWindows.h"
#include "game/Cars/IControlSkinPacks.h"
#include "game/Cars/IFeaturedShopOffers.h"
#include "game/Cars/ISeasonPacks.h"

namespace DragRacing {
class ZorvaneDatabase;
}
namespace DragRacing::Services {
class GarageService;
}

namespace DragRacing::Cars {

// The shop behind every grant: lists offers per section, prices and sells packs for in-game
// currency, and unlocks packs, the one place a car, a part set or a cockpit is granted. Owning
// a pack is holding its ownership tag; a car pack also adds its car to the garage.
//
// Nothing paid is ever lost: a purchase whose claim window can't open is refused before
// anything is taken, and a payment waiting for its claim window is handed back by the shared
// save (GetPendingPayments) until the window is confirmed.
class CarsShopService {
public:
    using PackPtr = std::shared_ptr<CarPackData>;
    using PriceList = CarPackData::PriceList;
    using Callback = std::function<void()>;
    using ItemList = std::vector<Korrin::RPG::Items::ItemFactoryData>;
    using OfferList = std::vector<Services::CarShopOffer>;

    // The shipped tier-D cars start the game (the onboarding's races ask for tier D); the
    // shipped tier-C cars are the C-class prompt's.
    static const std::vector<std::int32_t> START_CAR_IDS;   // 1, 7
    static const std::vector<std::int32_t> C_CLASS_CAR_IDS; // 2, 8
    static constexpr const char* ControlSkinPreferenceKey = "controlls_skin_id";

    CarsShopService(std::shared_ptr<ZorvaneDatabase> database, std::shared_ptr<CarsService> carsService,
                    std::shared_ptr<Services::GarageService> garageService, std::shared_ptr<CarPackCollection> packs,
                    Korrin::RPG::AccountActor* accountActor, std::shared_ptr<IControlSkinPacks> controlSkins,
                    std::shared_ptr<Services::IFeaturedShopOffers> featuredOffers = nullptr);

    Engine::Event<PackPtr> OnPurchased; // after a bought pack was claimed, unlocked and saved

    // Prices: the pack price rule (none for a negative index or no price; every price for All;
    // else the one at min(index, count - 1)).
    std::optional<PriceList> GetPrice(const CarPackData* pack, std::int32_t priceIndex) const;
    static std::optional<PriceList> GetPrice(const PriceList& prices, Korrin::RPG::Items::PaymentPriceType paymentType,
                                             std::int32_t priceIndex);
    std::optional<PriceList> GetPrice(const Services::CarShopOffer* offer, std::int32_t priceIndex) const;
    std::optional<PriceList> GetPrices(const Services::CarShopOffer* offer) const;

    // Offers. Featured and Currencies list the featured-offer provider's offers when there is
    // one; real-money offers are listed but can't be bought (no store in this build).
    OfferList GetOffers(ShopSections section) const;
    static bool IsProviderBackedSection(ShopSections section);
    std::optional<Services::CarShopOffer> TryCreateOffer(const Services::FeaturedShopOfferData& featuredOffer) const;
    OfferList GetStartCarsOffer() const;
    OfferList GetCClassCarsOffer() const;
    OfferList GetExpansionOffers(const CarPackData* mainPack) const;
    PackPtr GetPack(std::int32_t packId) const;
    const std::shared_ptr<CarPackCollection>& PackCollection() const { return _packCollection; }

    // Ownership and availability.
    bool IsLocked(const CarPackData* pack) const;
    bool CanUnlockPack(const CarPackData* pack) const { return IsLocked(pack); }
    bool IsAvailable(const CarPackData* pack) const;
    CarPackState GetPackState(const CarPackData* pack) const;
    bool IsActiveSeasonContent(const CarPackData* pack) const;

    // Purchase. Buy does not test CanBuy; every caller does.
    bool CanBuy(const CarPackData* pack, std::int32_t priceIndex) const;
    bool CanBuy(const PriceList& prices, Korrin::RPG::Items::PaymentPriceType paymentType, std::int32_t priceIndex) const;
    bool CanBuy(const Services::CarShopOffer* offer, std::int32_t priceIndex) const;
    void Buy(const PackPtr& pack, std::int32_t priceIndex, Callback callback);
    void Buy(const Services::CarShopOffer* offer, std::int32_t priceIndex, Callback callback);
    void Buy(const PackPtr& pack, const std::optional<PriceList>& prices, std::int32_t priceIndex, Callback callback);
    void TakeFromInventory(const std::optional<PriceList>& prices, Callback callback);
    void UnlockPack(const PackPtr& pack);
    void TryClaimContent(const ItemList& items, const std::vector<PackPtr>& packs, Callback callback);
    void SetSeason(std::shared_ptr<ISeasonPacks> season) { _season = std::move(season); }
    // Where grants are confirmed; without claim windows a purchase is refused and a claim is
    // given at once.
    void SetClaimWindows(std::shared_ptr<IClaimWindows> windows) { _claimWindows = std::move(windows); }

    // A purchase is pending from its first take until its claim window is confirmed. The shared
    // save carries a pending pack as a pending grant (GetPendingPackIds), shown in its claim
    // window at the next start; what was paid for a pack it can't carry that way (or all of it,
    // with packsCarried false) is written back to the wallet. A restart finds the money or the
    // pack, never neither.
    ItemList GetPendingPayments(bool packsCarried = false) const;
    std::vector<std::int32_t> GetPendingPackIds() const;
    // Takes the prices as a pending payment (written back to the wallet by every save) until
    // EndPending: for a purchase whose goods come through claim windows later.
    void TakePending(const std::optional<PriceList>& prices, std::function<void(std::uint64_t)> taken);
    void EndPending(std::uint64_t paymentId);
    bool IsPurchasing(const CarPackData* pack) const;
    bool IsClaiming() const { return _claiming; }
    // The account's tags, whose changes the pack cards follow; none without an account.
    Korrin::RPG::RPGTagsComponent* AccountTags() const { return _tags.Get(); }

private:
    struct ClaimRequest {
        ItemList items;
        std::vector<PackPtr> packs;
        Callback callback;
    };
    struct PendingPayment {
        std::uint64_t id = 0;
        PackPtr pack;
        ItemList taken;
    };

    Services::CarShopOffer PackOffer(const PackPtr& pack) const;
    OfferList CarOffers(const std::vector<std::int32_t>& carIds) const;
    void OpenPurchaseClaim(const PackPtr& pack, std::uint64_t paymentId, std::int32_t priceIndex, Callback callback);
    void CompletePurchase(const PackPtr& pack, std::uint64_t paymentId, std::int32_t priceIndex, const Callback& callback);
    const PendingPayment* FindPayment(std::uint64_t paymentId) const;
    void TakeRecorded(std::uint64_t paymentId, const std::optional<PriceList>& prices, Callback taken);
    static bool CarriedAsPack(const PendingPayment& payment);
    void StartNextClaim();
    void ClaimStep();
    Korrin::RPG::RPGTagsComponent* Tags() const { return _tags.Get(); }
    Korrin::RPG::Items::InventoryComponent* Inventory() const { return _inventory.Get(); }

    std::shared_ptr<ZorvaneDatabase> _database;
    std::shared_ptr<CarsService> _carsService;
    std::shared_ptr<Services::GarageService> _garageService;
    std::shared_ptr<CarPackCollection> _packCollection;
    Engine::Ref<Korrin::RPG::AccountActor> _accountActor;
    Engine::Ref<Korrin::RPG::RPGTagsComponent> _tags;
    Engine::Ref<Korrin::RPG::Items::InventoryComponent> _inventory;
    std::shared_ptr<IControlSkinPacks> _controlSkins;
    std::shared_ptr<Services::IFeaturedShopOffers> _featuredOffers;
    std::shared_ptr<ISeasonPacks> _season;
    std::shared_ptr<IClaimWindows> _claimWindows;

    // The claim queue of the running TryClaimContent; later requests wait their turn.
    std::optional<ItemList> _itemsToClaim;
    std::deque<PackPtr> _packsToClaim;
    Callback _claimCallback;
    bool _claiming = false;
    std::deque<ClaimRequest> _waitingClaims;

    std::vector<PendingPayment> _pendingPayments;
    std::uint64_t _nextPaymentId = 1;
    std::shared_ptr<CarsShopService*> _lifetime = std::make_shared<CarsShopService*>(this);
};

} // namespace DragRacing::Cars
