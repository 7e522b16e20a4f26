/*
 * Drives one offer card: SetData stores the offer and pushes pack, prices, expansions, state and
 * parameters to the view, while the view's clicks come back as Buy and OpenPacks. A change to one
 * of the pack's tags refreshes only the state. An offer may arrive before Initialize; it is kept
 * and shown again once the service has been looked up.
 */
#include "game/UI/Shop/CarShopOfferPresenter.h"

#include <algorithm>

#include "framework/Architecture/AppServiceLocator.h"
#include "framework/UI/WindowManager.h"
#include "game/Analytics/AnalyticsService.h"
#include "game/Cars/CarDerivedBuilder.h"
#include "game/Cars/CarEntity.h"
#include "game/Cars/CarUpgradeLevels.h"
#include "game/UI/Shop/CarPacksShopPresenter.h"

namespace DragRacing::UI::Shop {

using Korrin::Architecture::ServiceLocatorScope;

void CarShopOfferPresenter::Initialize()
{
    PresenterOf::Initialize();
    _carShopService = Korrin::Architecture::AppServiceLocator::Instance().Get<Cars::CarsShopService>(ServiceLocatorScope::Application);
    if (auto* tags = _carShopService ? _carShopService->AccountTags() : nullptr)
        _tagChanged = tags->OnTagStateChanged.SubscribeScoped([this](const Korrin::RPG::RPGTagState& change) {
            // The offer is looked up when the event fires, so one subscription serves whichever
            // pack the card is bound to by then.
            const auto& pack = _offer ? _offer->Pack : nullptr;
            if (!pack || !change.Tag) return;
            // Only the pack's own tag and its required tags trigger a refresh; changes to other
            // tags are ignored.
            const bool ours = change.Tag == pack->ID ||
                              std::find(pack->RequiredTags.begin(), pack->RequiredTags.end(), change.Tag) != pack->RequiredTags.end();
            if (ours) ShowState();
        });
    if (auto* view = View()) {
        _buyClicked = view->OnBuyClicked.SubscribeScoped([this](std::int32_t index) { Buy(index); });
        _openPacksClicked = view->OnOpenPacksClicked.SubscribeScoped([this] { OpenPacks(); });
    }
    if (_offer) SetData(*_offer); // bound before the shop service was known
}

void CarShopOfferPresenter::Deinitialize()
{
    // Subscriptions go before the service, so no tag change or click reaches a card that is being
    // taken down.
    _tagChanged.Reset();
    _buyClicked.Reset();
    _openPacksClicked.Reset();
    _carShopService.reset();
    PresenterOf::Deinitialize();
}

void CarShopOfferPresenter::SetData(const Services::CarShopOffer& offer)
{
    _offer = offer;
    auto* view = View();
    if (!view) return;
    const auto& pack = offer.Pack;
    view->SetPack(pack);
    view->SetPrices(_carShopService ? _carShopService->GetPrices(&*_offer) : std::nullopt);
    view->SetExpansionPacks(pack ? pack->ExpansionPacks : std::vector<ICarShopOfferView::PackPtr>{});
    ShowState();
    std::optional<std::vector<Cars::CarParameter>> parameters;
    // The car is held weakly and locked just for this calculation. Without ShowParams, a live car
    // or its spec, parameters stays empty, and sending that to the view hides the bars of an
    // earlier offer.
    if (pack && pack->ShowParams)
        if (auto car = pack->CarEntity.lock(); car && car->CarSpecAsset) {
            const CarUpgradeLevels fresh; // every category at level 0
            parameters = Simulation::CarDerivedBuilder::BuildCarParams(*car->CarSpecAsset, car->CarUpgradesData.get(), &fresh, nullptr);
        }
    view->SetParams(parameters);
}

void CarShopOfferPresenter::ShowState()
{
    auto* view = View();
    // SetData can get here before Initialize has found the service; the state is then left alone
    // until Initialize binds the offer again.
    if (!view || !_offer || !_carShopService) return;
    view->SetPackState(_carShopService->GetPackState(_offer->Pack.get()));
}

void CarShopOfferPresenter::Buy(std::int32_t priceIndex)
{
    if (!_offer) return;
    const auto& pack = _offer->Pack;
    // Logged before CanBuy is asked, so the event counts taps on the buy control, including those
    // that lead to no purchase. A pack without an ID is logged with an empty name.
    if (auto analytics = Korrin::Architecture::AppServiceLocator::Instance().Get<Analytics::AnalyticsService>(ServiceLocatorScope::Application))
        analytics->LogOnboardingEvent(BuyEventName, pack && pack->ID ? pack->ID->Name : std::string());
    if (_ignorePrice) priceIndex = -1; // the shop asks no price for it
    if (_carShopService && _carShopService->CanBuy(&*_offer, priceIndex)) _carShopService->Buy(&*_offer, priceIndex, nullptr);
}

void CarShopOfferPresenter::OpenPacks()
{
    if (!_offer) return;
    auto* manager = Korrin::UI::WindowManager::Existing();
    if (auto* window = manager ? manager->Open<CarPacksShopPresenter>(true) : nullptr) window->SetCarOffer(*_offer);
}

Engine::Component* CarShopOfferPresenter::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<CarShopOfferPresenter>();
    CopyPresenterTo(*copy);
    // The offer and the subscriptions stay with the source; the clone gets its own from SetData
    // and Initialize.
    copy->_ignorePrice = _ignorePrice;
    return copy;
}

} // namespace DragRacing::UI::Shop
