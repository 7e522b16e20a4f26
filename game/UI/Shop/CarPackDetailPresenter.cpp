/*
 * Runs the detail window of a single car pack: its parts, its car's parameters, how to get it and
 * the buy button. SetPack fills the view and ends in Refresh, which works out ownership, info text
 * and price again. A buy goes through the shop service, whose completion callback refreshes the
 * window, while its purchase event closes it.
 */
#include "game/UI/Shop/CarPackDetailPresenter.h"

#include "framework/Architecture/AppServiceLocator.h"
#include "framework/RPG/AccountActor.h"
#include "framework/RPG/RPGTagsComponent.h"
#include "game/Cars/CarDerivedBuilder.h"
#include "game/Cars/CarEntity.h"
#include "game/Cars/CarUpgradeLevels.h"

namespace DragRacing::UI::Shop {

using Korrin::Architecture::ServiceLocatorScope;

void CarPackDetailPresenter::Initialize()
{
    WindowPresenter::Initialize();
    auto& locator = Korrin::Architecture::AppServiceLocator::Instance();
    _windowManager = Korrin::UI::WindowManager::Existing();
    _carShopService = locator.Get<Cars::CarsShopService>(ServiceLocatorScope::Application);
    if (_carShopService)
        _purchased = _carShopService->OnPurchased.SubscribeScoped([this](const Cars::CarsShopService::PackPtr&) {
            // A purchase of any pack gets here. The call closes whichever window has focus, so the
            // check keeps it from closing one opened on top of this.
            auto* manager = _windowManager.Get();
            if (manager && manager->IsFocused(this)) manager->CloseFocusedWindow({}, true);
        });
    if (auto* view = View()) _buyClicked = view->OnBuyClicked.SubscribeScoped([this] { Buy(); });
}

void CarPackDetailPresenter::Deinitialize()
{
    _purchased.Reset();
    _buyClicked.Reset();
    _carShopService.reset();
    WindowPresenter::Deinitialize();
}

void CarPackDetailPresenter::SetPack(std::shared_ptr<Cars::CarPackData> pack)
{
    _pack = std::move(pack);
    auto* view = View();
    if (!view) return;
    view->SetPack(_pack);
    _partsDataModel = std::make_shared<Korrin::UI::ListDataModel<ICarPackDetailView::PartPtr>>(
        _pack ? _pack->Parts : std::vector<ICarPackDetailView::PartPtr>{}, std::vector<ICarPackDetailView::PartPtr>{});
    view->SetParts(_partsDataModel);
    std::shared_ptr<Korrin::UI::ListDataModel<Cars::CarParameter>> parameters;
    // The car is held weakly and may be gone. Without it, its spec or the ShowParams flag, the
    // view is given a null parameter list.
    if (_pack && _pack->ShowParams)
        if (auto car = _pack->CarEntity.lock(); car && car->CarSpecAsset) {
            const CarUpgradeLevels fresh; // every category at level 0
            parameters = std::make_shared<Korrin::UI::ListDataModel<Cars::CarParameter>>(
                Simulation::CarDerivedBuilder::BuildCarParams(*car->CarSpecAsset, car->CarUpgradesData.get(), &fresh, nullptr),
                std::vector<Cars::CarParameter>{});
        }
    view->SetParams(std::move(parameters));
    Refresh();
}

// A pack is owned when the account actor carries the tag of the pack's ID. If the actor, the pack,
// its ID or the tags component is missing, the answer is no.
bool CarPackDetailPresenter::IsOwned() const
{
    auto actor = Korrin::Architecture::AppServiceLocator::Instance().Get<Korrin::RPG::AccountActor>(ServiceLocatorScope::Application);
    if (!actor || !_pack || !_pack->ID) return false;
    auto* tags = actor->GetComponentFromLocator<Korrin::RPG::RPGTagsComponent>();
    return tags && tags->HasTag(_pack->ID.get());
}

std::string CarPackDetailPresenter::GetInfoText() const
{
    // Active season content comes first: a pack marked DailyLogin shows the season text while it
    // belongs to the active season.
    if (_carShopService && _carShopService->IsActiveSeasonContent(_pack.get())) return SeasonText;
    switch (_pack ? _pack->GetInfoType : Cars::CarPackGetInfoType::None) {
    case Cars::CarPackGetInfoType::TrophyRoad: return TrophyRoadText;
    case Cars::CarPackGetInfoType::DailyLogin: return DailyLoginText;
    case Cars::CarPackGetInfoType::IAP: return IapText;
    case Cars::CarPackGetInfoType::None:
    case Cars::CarPackGetInfoType::Shop: break;
    }
    return {};
}

void CarPackDetailPresenter::Refresh()
{
    auto* view = View();
    if (!view) return;
    const bool owned = IsOwned();
    view->SetGetInfo(owned ? std::string() : GetInfoText());
    auto prices = _carShopService ? _carShopService->GetPrice(_pack.get(), 0) : std::nullopt;
    const bool season = _carShopService && _carShopService->IsActiveSeasonContent(_pack.get());
    const auto info = _pack ? _pack->GetInfoType : Cars::CarPackGetInfoType::None;
    // A price alone doesn't make a pack buyable here. A TrophyRoad pack with a price shows its
    // info text but no buy button, while type None or Shop can be bought if it isn't owned or
    // season content.
    const bool sold = info == Cars::CarPackGetInfoType::None || info == Cars::CarPackGetInfoType::Shop;
    // Every price the buy takes is shown (a pack that charges several shows each).
    view->SetBuy(_pack && !owned && !season && prices && !prices->empty() && sold, prices);
}

void CarPackDetailPresenter::Buy()
{
    if (_buying || !_carShopService || !_pack || !_carShopService->CanBuy(_pack.get(), 0)) return;
    // Set before the call, so a second click is ignored and a callback that runs at once can still
    // clear it.
    _buying = true;
    // The purchase may finish after the window is gone, so the callback holds a Ref and checks it
    // instead of capturing this.
    Engine::Ref<CarPackDetailPresenter> self(this);
    _carShopService->Buy(_pack, 0, [self] {
        if (auto* window = self.Get()) {
            window->_buying = false;
            window->Refresh();
        }
    });
    // A buy the service refused (its claim window can't come) leaves nothing under way.
    if (!_carShopService->IsPurchasing(_pack.get())) _buying = false;
}

} // namespace DragRacing::UI::Shop
