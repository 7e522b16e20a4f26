/*
 * Binds one shop offer to a featured card and carries out its purchase. SetData picks the layout
 * by offer type and fills it, using the provider's source data, whose payload names the items and
 * packs to grant. Buy opens the detail window for a pack; for a currency offer it checks payload
 * and price and takes the payment as pending. ClaimPayload then hands out the content, ends the
 * pending payment and saves. These steps share _sourceOffer, which is set at binding or at the
 * press and read again by the claim.
 */
#include "game/UI/Shop/FeaturedPackShopOfferPresenter.h"

#include "engine/core/Log.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/RPG/AccountActor.h"
#include "framework/RPG/PaymentData.h"
#include "framework/Saves/SaveSystem.h"
#include "game/UI/Shop/CarPackDetailPresenter.h"

namespace DragRacing::UI::Shop {

using Korrin::Architecture::ServiceLocatorScope;

void FeaturedPackShopOfferPresenter::Initialize()
{
    ShopOfferPresenter::Initialize();
    auto& locator = Korrin::Architecture::AppServiceLocator::Instance();
    _windowManager = Korrin::UI::WindowManager::Existing();
    _shopService = locator.Get<Cars::CarsShopService>(ServiceLocatorScope::Application);
    _offerProvider = locator.Get<Services::FeaturedShopOfferProvider>(ServiceLocatorScope::Application);
    auto actor = locator.Get<Korrin::RPG::AccountActor>(ServiceLocatorScope::Application);
    // The inventory hangs on the account actor. Without it ClaimItems returns an empty list and
    // Buy refuses a currency offer.
    _accountInventory = actor ? actor->GetComponentFromLocator<Korrin::RPG::Items::InventoryComponent>() : nullptr;
    _analyticsService = locator.Get<Analytics::AnalyticsService>(ServiceLocatorScope::Application);
    if (auto* view = View()) _buyClicked = view->OnBuyClicked.SubscribeScoped([this] { Buy(); });
    if (_offer) SetData(*_offer); // bound before the services were known
}

// _offer is kept, so a later Initialize binds the same offer again with freshly fetched services.
void FeaturedPackShopOfferPresenter::Deinitialize()
{
    _buyClicked.Reset();
    _shopService.reset();
    _offerProvider.reset();
    _analyticsService.reset();
    ShopOfferPresenter::Deinitialize();
}

std::shared_ptr<const Services::FeaturedShopOfferData> FeaturedPackShopOfferPresenter::SourceOffer() const
{
    std::shared_ptr<const Services::FeaturedShopOfferData> source;
    if (_offer && !_offer->OfferId.empty() && _offerProvider) _offerProvider->TryGetOffer(_offer->OfferId, source);
    return source;
}

// Used both to show the items on the card and to grant them. Null entries are skipped, and each
// item's count becomes its amount.
FeaturedPackShopOfferPresenter::Items FeaturedPackShopOfferPresenter::ClaimItems(const Services::FeaturedShopOfferData* source) const
{
    Items items;
    auto* inventory = _accountInventory.Get();
    if (!source || !source->Payload || !source->Payload->Items || !inventory) return items;
    for (const auto& item : *source->Payload->Items)
        if (item) items.push_back(inventory->CreateItemFactoryData(item->ItemID, std::nullopt, 0, static_cast<float>(item->Count)));
    return items;
}

// Ids the shop service does not know are left out without a message, which is why Buy calls
// PayloadResolves before it takes a payment.
std::vector<Cars::CarsShopService::PackPtr> FeaturedPackShopOfferPresenter::ClaimPacks(const Services::FeaturedShopOfferData* source) const
{
    std::vector<Cars::CarsShopService::PackPtr> packs;
    if (!source || !source->Payload || !source->Payload->Packs || !_shopService) return packs;
    for (auto id : *source->Payload->Packs)
        if (auto pack = _shopService->GetPack(id)) packs.push_back(std::move(pack));
    return packs;
}

// Stricter than the two claim methods: one null item, one unknown id or a count of zero or less
// rejects the whole payload.
bool FeaturedPackShopOfferPresenter::PayloadResolves(const Services::FeaturedShopOfferData& source) const
{
    if (!source.Payload) return false;
    if (source.Payload->Items)
        for (const auto& item : *source.Payload->Items) {
            if (!item) return false;
            auto* inventory = _accountInventory.Get();
            // The factory data is built with amount 1 only to see whether the id has an item
            // entity; the result is then dropped.
            if (!inventory || !inventory->CreateItemFactoryData(item->ItemID, std::nullopt, 0, 1).ItemEntity || item->Count <= 0) return false;
        }
    if (source.Payload->Packs)
        for (auto id : *source.Payload->Packs)
            if (!_shopService || !_shopService->GetPack(id)) return false;
    return true;
}

// The first payload pack the shop service knows wins; if there is none, the pack carried by the
// offer itself is used.
Cars::CarsShopService::PackPtr FeaturedPackShopOfferPresenter::DisplayPack() const
{
    if (_sourceOffer && _sourceOffer->Payload && _sourceOffer->Payload->Packs && _shopService)
        for (auto id : *_sourceOffer->Payload->Packs)
            if (auto pack = _shopService->GetPack(id)) return pack;
    return _offer ? _offer->Pack : nullptr;
}

// Every price the buy takes: the whole listed price, not only the first.
Cars::CarPackData::PriceList FeaturedPackShopOfferPresenter::ShownPrice() const
{
    if (!_shopService || !_offer) return {};
    if (_offer->Type == Services::CarShopOfferType::Currency) return _shopService->GetPrices(&*_offer).value_or(Cars::CarPackData::PriceList{});
    // Other types show the price at index 0. In both branches a missing price becomes an empty
    // list, which hides the price widgets.
    return _shopService->GetPrice(&*_offer, 0).value_or(Cars::CarPackData::PriceList{});
}

void FeaturedPackShopOfferPresenter::SetData(const Services::CarShopOffer& offer)
{
    // When Initialize replays the offer, the argument refers to the value inside this field, so
    // _offer must not be cleared before the copy.
    _offer = offer;
    _sourceOffer = SourceOffer();
    auto* view = View();
    if (!view) return;
    const std::string missingSource = "[FeaturedPackShopOfferPresenter] Missing featured source data for offer '" + offer.OfferId + "'.";
    if (offer.Type == Services::CarShopOfferType::IAP) {
        view->ShowType(FeaturedPackType::IAP);
        if (!offer.OfferId.empty() && !_sourceOffer) Engine::Log::Warning(missingSource);
        // No store sells here: the price text never comes, and the card is never listed.
        return;
    }
    if (offer.Type == Services::CarShopOfferType::Pack && offer.Pack) {
        auto pack = DisplayPack();
        if (!pack) {
            Engine::Log::Warning("[FeaturedPackShopOfferPresenter] Missing featured pack content for offer '" + offer.OfferId + "'.");
            return;
        }
        // The layout is chosen before SetPack, because the view decides which content object to
        // fill from the last type shown.
        view->ShowType(pack->ShowParams ? FeaturedPackType::Car : FeaturedPackType::Pack);
        view->SetPack(pack, ShownPrice());
        return;
    }
    view->ShowType(FeaturedPackType::Currency);
    if (!offer.OfferId.empty() && !_sourceOffer) Engine::Log::Warning(missingSource);
    view->SetCurrency(offer.OfferId, ClaimItems(_sourceOffer.get()), ShownPrice());
}

void FeaturedPackShopOfferPresenter::Buy()
{
    if (!_offer || _buying) return;
    if (_offer->Type == Services::CarShopOfferType::Pack && _offer->Pack) {
        // Nothing is paid here for a pack: the press only opens the detail window on the pack the
        // card shows.
        if (auto* manager = _windowManager.Get())
            if (auto* detail = manager->Open<CarPackDetailPresenter>(true)) detail->SetPack(DisplayPack());
        return;
    }
    if (_offer->Type != Services::CarShopOfferType::Currency || !_shopService) return;
    // If no source was found at binding, it is looked up again, as the provider may know the offer
    // by now.
    auto source = _sourceOffer ? _sourceOffer : SourceOffer();
    // Checked before anything is taken: the payload, and the whole price the buy takes.
    if (!source || !_offerProvider || !_accountInventory.Get() || !PayloadResolves(*source)) {
        Engine::Log::Warning("[FeaturedPackShopOfferPresenter] Offer '" + _offer->OfferId + "' grants nothing known; nothing was taken.");
        return;
    }
    const auto prices = _shopService->GetPrices(&*_offer);
    // The first test covers the offer itself, the second that all its listed prices can be paid
    // together. An offer without prices needs only the first.
    if (!_shopService->CanBuy(&*_offer, 0) ||
        (prices && !prices->empty() && !_shopService->CanBuy(*prices, Korrin::RPG::Items::PaymentPriceType::All, 0)))
        return;
    // Raised before TakePending, so it is already set if the callback runs at once. It is lowered
    // when the claim reports that it is done.
    _buying = true;
    // ClaimPayload reads the payload from this field, and the source may have been found only just
    // now.
    _sourceOffer = source;
    Engine::Ref<FeaturedPackShopOfferPresenter> self(this);
    _shopService->TakePending(prices, [self](std::uint64_t paymentId) {
        if (auto* card = self.Get()) card->ClaimPayload(paymentId);
    });
}

void FeaturedPackShopOfferPresenter::ClaimPayload(std::uint64_t paymentId)
{
    if (_analyticsService) _analyticsService->LogOfferBought(_offer->OfferId);
    // Held weakly, so a callback kept by the service does not keep that service alive.
    std::weak_ptr<Cars::CarsShopService> shop = _shopService;
    Engine::Ref<FeaturedPackShopOfferPresenter> self(this);
    _shopService->TryClaimContent(ClaimItems(_sourceOffer.get()), ClaimPacks(_sourceOffer.get()), [shop, self, paymentId] {
        // The pending payment is ended before the save is requested, and this happens even if the
        // card is gone by then.
        if (auto current = shop.lock()) current->EndPending(paymentId);
        if (auto* card = self.Get()) card->_buying = false;
        Korrin::Saves::SaveSystem::Save(false);
    });
}

Engine::Component* FeaturedPackShopOfferPresenter::CloneTo(Engine::GameObject& clone) const
{
    // The offer, the services and the purchase flag are not copied; a clone gets its services in
    // its own Initialize and its offer through SetData.
    auto* copy = clone.AddComponent<FeaturedPackShopOfferPresenter>();
    CopyPresenterTo(*copy);
    return copy;
}

} // namespace DragRacing::UI::Shop
