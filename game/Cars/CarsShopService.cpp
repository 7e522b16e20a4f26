/*
 * Sells, claims and unlocks packs. A purchase is recorded in _pendingPayments, its prices are
 * taken from the inventory, the claim window opens, and the confirmation unlocks the pack, drops
 * the record and saves. Claims of rewards and packs run beside this through ClaimStep, one window
 * at a time, with later requests queued. Both routes end in UnlockPack, which turns a locked pack
 * into an owned one. Callbacks that may outlive the service hold a weak reference to _lifetime and
 * do nothing to the shop once it is gone.
 */
#include "game/Cars/CarsShopService.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/Core/Game.h"
#include "framework/Saves/SaveSystem.h"
#include "framework/Storage/PreferencesStorage.h"
#include "game/Analytics/AnalyticsService.h"
#include "game/Cars/CarEntity.h"
#include "game/Cars/GarageService.h"

namespace DragRacing::Cars {

using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;
using Korrin::RPG::Items::ItemFactoryData;
using Korrin::RPG::Items::PaymentPriceType;

// These are ids of car entities, matched against the pack's CarEntity in CarOffers; they are not
// the pack ids that GetPack looks up.
const std::vector<std::int32_t> CarsShopService::START_CAR_IDS = {1, 7};
const std::vector<std::int32_t> CarsShopService::C_CLASS_CAR_IDS = {2, 8};

namespace {

// Polls once per frame until every take has counted itself down. Both parameters are taken by
// value, so the suspended routine keeps the counter and the callback alive after the caller has
// returned.
Engine::Routine WaitForTakes(std::shared_ptr<int> counter, std::function<void()> callback)
{
    while (*counter > 0) co_await Engine::NextFrame{};
    if (callback) callback();
}

// Names a pack for the log and for analytics: the tag path first, then the name of the ownership
// tag, and the title when the pack has no tag at all.
std::string PackName(const CarPackData& pack)
{
    if (!pack.ID) return pack.Title;
    return pack.ID->TagPath.empty() ? pack.ID->Name : pack.ID->TagPath;
}

} // namespace

// A null pack collection is replaced by an empty one, because the listing loops and GetPack
// dereference _packCollection without a check.
CarsShopService::CarsShopService(std::shared_ptr<ZorvaneDatabase> database, std::shared_ptr<CarsService> carsService,
                                 std::shared_ptr<Services::GarageService> garageService, std::shared_ptr<CarPackCollection> packs,
                                 Korrin::RPG::AccountActor* accountActor, std::shared_ptr<IControlSkinPacks> controlSkins,
                                 std::shared_ptr<Services::IFeaturedShopOffers> featuredOffers)
    : _database(std::move(database)), _carsService(std::move(carsService)), _garageService(std::move(garageService)),
      _packCollection(packs ? std::move(packs) : std::make_shared<CarPackCollection>()), _accountActor(accountActor),
      _controlSkins(std::move(controlSkins)), _featuredOffers(std::move(featuredOffers))
{
    // Without an account both components stay unset. Each use has to allow for that: tagged packs
    // then read as locked, and a buy with a price is refused.
    if (accountActor) {
        _tags = accountActor->GetComponentFromLocator<Korrin::RPG::RPGTagsComponent>();
        _inventory = accountActor->GetComponentFromLocator<Korrin::RPG::Items::InventoryComponent>();
    }
}

// Prices.

std::optional<CarsShopService::PriceList> CarsShopService::GetPrice(const CarPackData* pack, std::int32_t priceIndex) const
{
    if (!pack) return std::nullopt;
    return CarPackData::GetPrices(pack->PaymentData, priceIndex);
}

// Wraps the loose list in a temporary PaymentData so that it goes through the same selection rule
// as a pack's own prices.
std::optional<CarsShopService::PriceList> CarsShopService::GetPrice(const PriceList& prices, PaymentPriceType paymentType,
                                                                     std::int32_t priceIndex)
{
    return CarPackData::GetPrices(Korrin::RPG::Items::PaymentData{prices, paymentType}, priceIndex);
}

std::optional<CarsShopService::PriceList> CarsShopService::GetPrice(const Services::CarShopOffer* offer, std::int32_t priceIndex) const
{
    if (!offer) return std::nullopt;
    // An override replaces the pack's price together with its payment type, so the index counts
    // into the override's list and the pack's prices are not consulted.
    if (offer->PriceOverride) return CarPackData::GetPrices(*offer->PriceOverride, priceIndex);
    return GetPrice(offer->Pack.get(), priceIndex);
}

// Gives the whole list with no index or payment type applied, unlike GetPrice, which narrows it to
// what one purchase would charge.
std::optional<CarsShopService::PriceList> CarsShopService::GetPrices(const Services::CarShopOffer* offer) const
{
    if (!offer) return std::nullopt;
    if (offer->PriceOverride) return offer->PriceOverride->Prices;
    if (offer->Pack) return offer->Pack->PaymentData.Prices;
    return std::nullopt;
}

// Offers.

Services::CarShopOffer CarsShopService::PackOffer(const PackPtr& pack) const
{
    // OfferId and PriceOverride keep their defaults, so GetPrice and CanBuy fall through to the
    // pack's own payment data.
    Services::CarShopOffer offer;
    offer.Type = Services::CarShopOfferType::Pack;
    offer.Pack = pack;
    return offer;
}

CarsShopService::OfferList CarsShopService::GetOffers(ShopSections section) const
{
    OfferList offers;
    // With a provider these two sections come from it alone. If it returns nothing the list is
    // empty; packs of the collection are not used to fill it.
    if (_featuredOffers && IsProviderBackedSection(section)) {
        if (auto featured = _featuredOffers->GetOffers(section))
            for (const auto& source : *featured)
                if (source)
                    if (auto offer = TryCreateOffer(*source)) offers.push_back(std::move(*offer));
        return offers;
    }
    // Without the provider: this build has no store, so the featured section lists no
    // real-money offer, and no pack is on sale.
    if (section == ShopSections::Featured) return offers;
    for (const auto& pack : _packCollection->Packs)
        if (pack && pack->ShopSection == section) offers.push_back(PackOffer(pack));
    return offers;
}

bool CarsShopService::IsProviderBackedSection(ShopSections section)
{
    return section == ShopSections::Currencies || section == ShopSections::Featured;
}

// The order of the tests decides the type: a store id wins over a currency price, and a currency
// price wins over a bare pack. An offer with none of the three gives no card, and GetOffers drops
// it.
std::optional<Services::CarShopOffer> CarsShopService::TryCreateOffer(const Services::FeaturedShopOfferData& featuredOffer) const
{
    PackPtr primary;
    const auto* payload = featuredOffer.Payload.get();
    // Only the first pack id of the payload becomes the offer's pack. An id that GetPack doesn't
    // find leaves it null, which still allows an offer with a store id or a currency price.
    if (payload && payload->Packs && !payload->Packs->empty()) primary = GetPack(payload->Packs->front());
    Services::CarShopOffer offer;
    // An empty store id counts as none: an offer with an empty IapId and a CurrencyPrice becomes a
    // Currency offer.
    if (featuredOffer.IapId && !featuredOffer.IapId->empty()) {
        offer.Type = Services::CarShopOfferType::IAP;
    } else if (featuredOffer.CurrencyPrice) {
        offer.Type = Services::CarShopOfferType::Currency;
    } else if (primary) {
        offer.Type = Services::CarShopOfferType::Pack;
    } else {
        return std::nullopt;
    }
    offer.OfferId = featuredOffer.OfferId;
    offer.Pack = primary;
    offer.PriceOverride = featuredOffer.CurrencyPrice;
    offer.IAP = featuredOffer.IapId.value_or("");
    return offer;
}

// The result follows the order of the pack collection, not the order of carIds, and one car can
// appear several times if several packs refer to it.
CarsShopService::OfferList CarsShopService::CarOffers(const std::vector<std::int32_t>& carIds) const
{
    OfferList offers;
    for (const auto& pack : _packCollection->Packs) {
        // Packs without ShowParams are passed over here, and UnlockPack adds a car to the garage
        // under the same condition, so these offers are packs that can bring a car.
        if (!pack || !pack->ShowParams) continue;
        auto car = pack->CarEntity.lock();
        if (car && std::find(carIds.begin(), carIds.end(), car->ID()) != carIds.end()) offers.push_back(PackOffer(pack));
    }
    return offers;
}

CarsShopService::OfferList CarsShopService::GetStartCarsOffer() const { return CarOffers(START_CAR_IDS); }

CarsShopService::OfferList CarsShopService::GetCClassCarsOffer() const { return CarOffers(C_CLASS_CAR_IDS); }

CarsShopService::OfferList CarsShopService::GetExpansionOffers(const CarPackData* mainPack) const
{
    OfferList offers;
    if (!mainPack) return offers;
    for (const auto& pack : mainPack->ExpansionPacks) offers.push_back(PackOffer(pack));
    return offers;
}

CarsShopService::PackPtr CarsShopService::GetPack(std::int32_t packId) const
{
    for (const auto& pack : _packCollection->Packs)
        if (pack && pack->ID && pack->ID->ID() == packId) return pack;
    return nullptr;
}

// Ownership and availability.

bool CarsShopService::IsLocked(const CarPackData* pack) const
{
    // A pack without an ownership tag can't be recorded as owned, so it counts as unlocked, and
    // UnlockPack therefore returns early for it.
    if (!pack || !pack->ID) return false;
    return !(Tags() && Tags()->HasTag(pack->ID.get()));
}

bool CarsShopService::IsAvailable(const CarPackData* pack) const
{
    // A pack that requires nothing is available even without an account; one with requirements
    // needs the tags component and every required tag.
    if (!pack || pack->RequiredTags.empty()) return true;
    return Tags() && Tags()->HasAllOfTags(&pack->RequiredTags);
}

CarPackState CarsShopService::GetPackState(const CarPackData* pack) const
{
    // Ownership is tested first, so an owned pack stays Unlocked even when its required tags are
    // not held.
    if (!IsLocked(pack)) return CarPackState::Unlocked;
    return IsAvailable(pack) ? CarPackState::Locked : CarPackState::Unavailable;
}

bool CarsShopService::IsActiveSeasonContent(const CarPackData* pack) const
{
    return _season && pack && _season->IsCurrentSeasonPack(pack);
}

// Purchase.

bool CarsShopService::CanBuy(const CarPackData* pack, std::int32_t priceIndex) const
{
    if (!pack || IsActiveSeasonContent(pack)) return false;
    return CanBuy(pack->PaymentData.Prices, pack->PaymentData.PaymentType, priceIndex);
}

bool CarsShopService::CanBuy(const PriceList& prices, PaymentPriceType paymentType, std::int32_t priceIndex) const
{
    // Tested before the negative index, so asking for no price doesn't make an unsellable pack
    // buyable.
    if (paymentType == PaymentPriceType::Unsellable) return false;
    // A negative index asks for no price: the free buy of a card that charges nothing (the first
    // car of a new player). Any other index without a price is not for sale, unless it is free.
    if (priceIndex < 0) return true;
    auto selected = GetPrice(prices, paymentType, priceIndex);
    if (paymentType == PaymentPriceType::Free && !selected) return true;
    // The price shown is the price taken: a free pack that lists one charges it whole, and a
    // short balance refuses the buy rather than taking what is held.
    if (!selected || !Inventory()) return false;
    // One item named twice under All is paid twice, so the wallet must hold the sum.
    std::map<const Korrin::RPG::Items::ItemEntity*, double> due;
    // With 400 held and two entries of 300 and 200 for the same item, each entry alone would pass,
    // but the sum of 500 refuses the buy. A single entry without an item or with an amount of zero
    // or less refuses the whole list.
    for (const auto& price : *selected) {
        if (!price.ItemEntity || price.Amount <= 0) return false;
        due[price.ItemEntity.get()] += price.Amount;
    }
    for (const auto& [item, amount] : due)
        if (Inventory()->GetAmount(item) < amount) return false;
    return true;
}

bool CarsShopService::CanBuy(const Services::CarShopOffer* offer, std::int32_t priceIndex) const
{
    if (!offer) return false;
    if (offer->Type == Services::CarShopOfferType::IAP) return false; // no store in this build
    if (offer->PriceOverride) return CanBuy(offer->PriceOverride->Prices, offer->PriceOverride->PaymentType, priceIndex);
    return CanBuy(offer->Pack.get(), priceIndex);
}

void CarsShopService::Buy(const PackPtr& pack, std::int32_t priceIndex, Callback callback)
{
    // A negative index yields no price list, so the pack goes on to its claim window with nothing
    // taken.
    Buy(pack, GetPrice(pack.get(), priceIndex), priceIndex, std::move(callback));
}

void CarsShopService::Buy(const Services::CarShopOffer* offer, std::int32_t priceIndex, Callback callback)
{
    // A real-money offer is sold by a store this build doesn't have; selling its pack at the
    // pack's own price instead would be a different offer.
    if (offer && offer->Type == Services::CarShopOfferType::IAP) {
        Engine::Log::Warning("[CarsShopService] Offer '" + offer->OfferId + "' is sold for real money; no store can sell it here.");
        return;
    }
    if (offer && offer->Pack) {
        Buy(offer->Pack, GetPrice(offer, priceIndex), priceIndex, std::move(callback));
    } else if (callback) {
        callback();
    }
}

// The callback runs at once for a null pack and otherwise after the confirmed purchase; the
// refusals below return without calling it. The prices are already chosen here, so priceIndex no
// longer selects anything and is only carried along to analytics.
void CarsShopService::Buy(const PackPtr& pack, const std::optional<PriceList>& prices, std::int32_t priceIndex, Callback callback)
{
    if (!pack) {
        if (callback) callback();
        return;
    }
    // A double tap pays once: the pack already waiting for its claim window is not sold again.
    if (IsPurchasing(pack.get())) {
        Engine::Log::Warning("[CarsShopService] " + PackName(*pack) + " is already being bought.");
        return;
    }
    // Refused before anything is taken: a scene without a claim window could never confirm it.
    // A claim window that is busy is fine: this purchase waits its turn.
    if (!_claimWindows || !_claimWindows->PackWindowInScene()) {
        Engine::Log::Warning("[CarsShopService] No claim window in this scene; the purchase of " + PackName(*pack) + " was refused.");
        return;
    }
    // The price shown is the price taken: a balance short of it refuses the buy rather than
    // taking what is held.
    if (prices && !prices->empty() && !CanBuy(*prices, PaymentPriceType::All, 0)) {
        Engine::Log::Warning("[CarsShopService] Too little held to buy " + PackName(*pack) + "; nothing was taken.");
        return;
    }
    const std::uint64_t paymentId = _nextPaymentId++;
    // Recorded before the first take, because the take handlers look the payment up by id and may
    // run before TakeRecorded returns. From here on IsPurchasing also turns away a second buy of
    // this pack.
    _pendingPayments.push_back({paymentId, pack, {}});
    // The lambda must not hold a bare this: the takes can finish frames later, when the shop may
    // already be destroyed.
    std::weak_ptr<CarsShopService*> lifetime = _lifetime;
    TakeRecorded(paymentId, prices, [lifetime, pack, paymentId, priceIndex, callback] {
        if (auto shop = lifetime.lock()) (*shop)->OpenPurchaseClaim(pack, paymentId, priceIndex, callback);
    });
}

void CarsShopService::TakePending(const std::optional<PriceList>& prices, std::function<void(std::uint64_t)> taken)
{
    const std::uint64_t paymentId = _nextPaymentId++;
    // With no pack the payment can't be carried as a pending grant, so GetPendingPayments lists
    // what was taken whichever way it is asked. The caller needs the id passed to its callback to
    // end it.
    _pendingPayments.push_back({paymentId, nullptr, {}});
    TakeRecorded(paymentId, prices, [paymentId, taken] {
        if (taken) taken(paymentId);
    });
}

void CarsShopService::EndPending(std::uint64_t paymentId)
{
    // Only the record goes; nothing is put back into the inventory, so what was taken is spent
    // from here on. An unknown id changes nothing.
    std::erase_if(_pendingPayments, [paymentId](const PendingPayment& p) { return p.id == paymentId; });
}

void CarsShopService::TakeRecorded(std::uint64_t paymentId, const std::optional<PriceList>& prices, Callback taken)
{
    // Nothing to take: the callback runs inside this call, not in a later frame.
    if (!prices) {
        if (taken) taken();
        return;
    }
    std::weak_ptr<CarsShopService*> lifetime = _lifetime;
    // Each take is recorded as it happens, so the save knows exactly what was taken.
    auto counter = std::make_shared<int>(static_cast<int>(prices->size()));
    for (const auto& price : *prices) {
        auto* inventory = Inventory();
        // The balance before the take is kept so the handler can work out what really left the
        // inventory: 500 before and 200 after records 300, whatever the price asked for.
        const float before = inventory && price.ItemEntity ? inventory->GetAmount(price.ItemEntity.get()) : 0.0f;
        auto done = [lifetime, counter, paymentId, entity = price.ItemEntity, before](std::shared_ptr<Korrin::RPG::Items::Item>) {
            // Counted down before any early return, so that WaitForTakes ends even when the shop
            // is gone or the price has no item.
            --*counter;
            auto shop = lifetime.lock();
            if (!shop || !(*shop)->Inventory() || !entity) return;
            const float amount = before - (*shop)->Inventory()->GetAmount(entity.get());
            // Looked up again by id, because the vector may have grown or shrunk since the take
            // began and a kept pointer could dangle. A take that removed nothing leaves no entry.
            for (auto& pending : (*shop)->_pendingPayments)
                if (pending.id == paymentId && amount > 0) pending.taken.push_back(ItemFactoryData{entity, nullptr, 0, amount});
        };
        if (inventory) {
            inventory->Take(price.ItemEntity, static_cast<float>(price.Amount), done, nullptr);
        } else {
            // Without an inventory no one else would call the handler, so it is called here to
            // bring the counter down; it records nothing.
            done(nullptr);
        }
    }
    // When all takes finished during the loop the callback runs now; otherwise a routine waits for
    // the rest, so callers must cope with both timings.
    if (*counter <= 0) {
        if (taken) taken();
    } else {
        Korrin::Core::Game::Instance()->StartRoutine(WaitForTakes(counter, std::move(taken)));
    }
}

// Counts its takes like TakeRecorded but keeps no pending record, so GetPendingPayments doesn't
// report what is taken here. The balance is not checked first.
void CarsShopService::TakeFromInventory(const std::optional<PriceList>& prices, Callback callback)
{
    if (!prices) {
        if (callback) callback();
        return;
    }
    auto counter = std::make_shared<int>(static_cast<int>(prices->size()));
    for (const auto& price : *prices) {
        auto done = [counter](std::shared_ptr<Korrin::RPG::Items::Item>) { --*counter; };
        if (Inventory()) {
            Inventory()->Take(price.ItemEntity, static_cast<float>(price.Amount), done, nullptr);
        } else {
            done(nullptr);
        }
    }
    if (*counter <= 0) {
        if (callback) callback();
    } else {
        Korrin::Core::Game::Instance()->StartRoutine(WaitForTakes(counter, std::move(callback)));
    }
}

void CarsShopService::OpenPurchaseClaim(const PackPtr& pack, std::uint64_t paymentId, std::int32_t priceIndex, Callback callback)
{
    // Shown as soon as the claim window is free, and shown again if its window goes without the
    // confirmation: the paid pack stays pending (and in the save) until the player confirms it.
    std::weak_ptr<CarsShopService*> lifetime = _lifetime;
    // The first function runs on confirmation. The second tells whether the window is still
    // wanted: it turns false once the payment record is erased or the shop is destroyed.
    _claimWindows->ShowPack(
        pack,
        [lifetime, pack, paymentId, priceIndex, callback] {
            if (auto shop = lifetime.lock()) (*shop)->CompletePurchase(pack, paymentId, priceIndex, callback);
        },
        [lifetime, paymentId] {
            auto shop = lifetime.lock();
            return shop && (*shop)->FindPayment(paymentId) != nullptr;
        });
}

void CarsShopService::CompletePurchase(const PackPtr& pack, std::uint64_t paymentId, std::int32_t priceIndex, const Callback& callback)
{
    if (_claimWindows) _claimWindows->CloseConfirmed({});
    // Unlock, erase, then save: one save then holds the ownership tag and no pending payment.
    // Saving before the erase would still list the pack as pending, and saving before the unlock
    // would leave out the tag.
    UnlockPack(pack);
    std::erase_if(_pendingPayments, [paymentId](const PendingPayment& p) { return p.id == paymentId; });
    Korrin::Saves::SaveSystem::Save(false);
    if (auto analytics = AppServiceLocator::Instance().Get<Analytics::AnalyticsService>(ServiceLocatorScope::Application))
        analytics->LogPackBought(PackName(*pack), priceIndex);
    // Raised after the save, so listeners see the pack owned and no longer pending; the buyer's
    // callback follows them.
    OnPurchased.Raise(pack);
    if (callback) callback();
}

const CarsShopService::PendingPayment* CarsShopService::FindPayment(std::uint64_t paymentId) const
{
    auto it = std::find_if(_pendingPayments.begin(), _pendingPayments.end(), [paymentId](const PendingPayment& p) { return p.id == paymentId; });
    // The pointer leads into the vector and is good only until a payment is added or erased.
    return it == _pendingPayments.end() ? nullptr : &*it;
}

bool CarsShopService::IsPurchasing(const CarPackData* pack) const
{
    // Compares the pack object itself, not its id. Payments made through TakePending have no pack
    // and never match.
    return pack && std::any_of(_pendingPayments.begin(), _pendingPayments.end(), [pack](const PendingPayment& p) { return p.pack.get() == pack; });
}

bool CarsShopService::CarriedAsPack(const PendingPayment& payment)
{
    // The save carries a pack by the id of its ownership tag, so a pack without one can't be
    // carried.
    return payment.pack && payment.pack->ID;
}

CarsShopService::ItemList CarsShopService::GetPendingPayments(bool packsCarried) const
{
    ItemList payments;
    for (const auto& pending : _pendingPayments) {
        // A pack the save already carries must not have its price handed back too, or a restart
        // would give both the pack and the money.
        if (packsCarried && CarriedAsPack(pending)) continue;
        for (const auto& item : pending.taken) {
            // Takes of the same item are summed across payments: 300 from one and 200 from another
            // come out as a single entry of 500.
            auto same = std::find_if(payments.begin(), payments.end(), [&](const ItemFactoryData& p) { return p.ItemEntity == item.ItemEntity; });
            if (same == payments.end()) {
                payments.push_back(item);
            } else {
                same->Amount += item.Amount;
            }
        }
    }
    return payments;
}

// Lists exactly the payments that GetPendingPayments(true) leaves out, so a save using both
// accounts for each pending payment once.
std::vector<std::int32_t> CarsShopService::GetPendingPackIds() const
{
    std::vector<std::int32_t> ids;
    for (const auto& pending : _pendingPayments)
        if (CarriedAsPack(pending)) ids.push_back(pending.pack->ID->ID());
    return ids;
}

void CarsShopService::UnlockPack(const PackPtr& pack)
{
    // An owned pack stops here, so unlocking it again adds no second car and doesn't overwrite the
    // chosen control skin.
    if (!IsLocked(pack.get())) return;
    if (Tags()) Tags()->AddTag(pack->ID);
    auto carEntity = pack->CarEntity.lock();
    if (carEntity && pack->ShowParams) {
        auto car = _carsService ? _carsService->CreareCarData(carEntity->ID()) : nullptr;
        if (!car || !_garageService) {
            Engine::Log::Error("[CarsShopService] The car of pack " + PackName(*pack) + " is not in the car database; no car was added.");
        } else {
            auto designs = std::make_shared<std::vector<std::shared_ptr<CarDesign>>>();
            // Slots 0, 1 and 2 all start from the pack's design. Each gets its own copy of the
            // parts dictionary, so replacing a part in one slot leaves the other slots and the
            // pack as they were.
            for (std::int32_t slot = 0; slot < 3; ++slot) {
                auto design = std::make_shared<CarDesign>();
                design->DesignSlot = slot;
                if (pack->CarDesign && pack->CarDesign->Parts) design->Parts = std::make_shared<CarPartDictionary>(*pack->CarDesign->Parts);
                design->SuspensionHeight = 0.75f;
                design->WindowTransparency = 0;
                designs->push_back(design);
            }
            car->CarDesigns = designs;
            _garageService->AddCar(car);
        }
    }
    // Besides being owned, a cockpit pack has its skin written to the preferences at once,
    // replacing the value stored there before.
    if (pack->ShopSection == ShopSections::Cockpits && _controlSkins)
        if (auto skin = _controlSkins->SkinUnlockedBy(pack.get()))
            Korrin::Storage::PreferencesStorage::SaveToInt(ControlSkinPreferenceKey, *skin);
}

// Claims.

void CarsShopService::TryClaimContent(const ItemList& items, const std::vector<PackPtr>& packs, Callback callback)
{
    // A claim already running keeps its windows, packs and callback; this one waits its turn.
    if (_claiming) {
        _waitingClaims.push_back({items, packs, std::move(callback)});
        return;
    }
    _claiming = true;
    // An empty list becomes no list, so ClaimStep goes straight to the packs instead of showing an
    // empty rewards window.
    _itemsToClaim = items.empty() ? std::nullopt : std::optional<ItemList>(items);
    _packsToClaim = std::deque<PackPtr>(packs.begin(), packs.end());
    _claimCallback = std::move(callback);
    ClaimStep();
}

void CarsShopService::StartNextClaim()
{
    // The callback of a finished claim may have started a new one itself; the waiting requests
    // then stay queued until that one ends.
    if (_claiming || _waitingClaims.empty()) return;
    ClaimRequest next = std::move(_waitingClaims.front());
    _waitingClaims.pop_front();
    TryClaimContent(next.items, next.packs, std::move(next.callback));
}

// Each call handles one stage: first all items in one window, then one pack per call, and finally
// the callback. The stages chain through again, which runs after a grant or once the confirmed
// window has closed.
void CarsShopService::ClaimStep()
{
    std::weak_ptr<CarsShopService*> lifetime = _lifetime;
    auto again = [lifetime] {
        if (auto shop = lifetime.lock()) (*shop)->ClaimStep();
    };
    auto alive = [lifetime] { return !lifetime.expired(); };
    if (_itemsToClaim) {
        // The list is moved into shared storage because the grant runs later, on confirmation,
        // when the member is already cleared.
        auto items = std::make_shared<ItemList>(std::move(*_itemsToClaim));
        // A moved-from list still leaves the optional set, so without this reset the next step
        // would enter the items stage again.
        _itemsToClaim.reset();
        auto grant = [lifetime, items] {
            auto shop = lifetime.lock();
            if (!shop || !(*shop)->Inventory()) return;
            for (const auto& item : *items) (*shop)->Inventory()->Put(item, nullptr);
        };
        if (!_claimWindows || !_claimWindows->RewardsWindowInScene()) {
            // A scene without the window can't confirm anything: what is given is given at once.
            grant();
            again();
            return;
        }
        _claimWindows->ShowRewards(
            items,
            [windows = _claimWindows, grant, again] {
                grant();
                windows->CloseConfirmed(again);
            },
            alive);
        return;
    }
    if (!_packsToClaim.empty()) {
        PackPtr pack = _packsToClaim.front();
        // Removed before the window opens, so the next step meets the following pack and not this
        // one again.
        _packsToClaim.pop_front();
        if (!_claimWindows || !_claimWindows->PackWindowInScene()) {
            UnlockPack(pack);
            again();
            return;
        }
        // The window interface is captured by value, so closing still works if the shop is gone or
        // has been given other windows. The pack is unlocked before the close, because the close
        // leads on to the next step.
        _claimWindows->ShowPack(
            pack,
            [lifetime, windows = _claimWindows, pack, again] {
                if (auto shop = lifetime.lock()) (*shop)->UnlockPack(pack);
                windows->CloseConfirmed(again);
            },
            alive);
        return;
    }
    Callback callback = std::move(_claimCallback);
    // A moved-from function has no guaranteed state, so it is cleared explicitly.
    _claimCallback = {};
    // Cleared before the callback runs, so a claim started from inside it begins at once instead
    // of joining the queue.
    _claiming = false;
    if (callback) callback();
    StartNextClaim();
}

} // namespace DragRacing::Cars
