#include "game/Tasks/InitializeRedeemCodeService.h"

#include "engine/core/Routine.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/Core/Game.h"
#include "framework/RPG/AccountActor.h"
#include "game/Cars/CarsShopService.h"
#include "game/Saves/SlotSharedSaveData.h"
#include "game/Services/Online/OnlineService.h"
#include "game/Services/RedeemCodeService.h"
#include "framework/UI/WindowManager.h"

namespace DragRacing::Services {

namespace {

// Rewards a used code left pending in the last run are offered as soon as windows can open, so
// the player sees them without knowing to open the redeem window.
Engine::Routine OfferPendingRewards(std::weak_ptr<RedeemCodeService> service)
{
    const Engine::WaitUntil windowsCanOpen{[service] { return service.expired() || Korrin::UI::WindowManager::Existing() != nullptr; }};
    co_await windowsCanOpen;
    auto current = service.lock();
    if (!current || !current->HasPendingContent() || current->IsClaiming()) co_return;
    auto& locator = Korrin::Architecture::AppServiceLocator::Instance();
    // A service replaced meanwhile offers nothing: its successor has the same content.
    if (locator.Get<RedeemCodeService>(Korrin::Architecture::ServiceLocatorScope::Application) != current) co_return;
    current->TryClaimContent();
}

} // namespace

void InitializeRedeemCodeService::Activate()
{
    BaseTask::Activate();
    using Korrin::Architecture::ServiceLocatorScope;
    auto& locator = Korrin::Architecture::AppServiceLocator::Instance();
    auto online = locator.Get<Online::OnlineService>(ServiceLocatorScope::Application);
    auto actor = locator.Get<Korrin::RPG::AccountActor>(ServiceLocatorScope::Application);
    auto shop = locator.Get<Cars::CarsShopService>(ServiceLocatorScope::Application);
    auto save = locator.Get<Saves::SlotSharedSaveData>(ServiceLocatorScope::Application);
    const RedeemCodeSaveData* record = save ? &save->RedeemCode : nullptr;
    auto service = std::make_shared<RedeemCodeService>(online, shop, actor.get(), record ? record->UsedCodes : nullptr, record);
    locator.Register<RedeemCodeService>(service, ServiceLocatorScope::Application);
    if (service->HasPendingContent())
        if (auto* game = Korrin::Core::Game::Instance()) game->StartRoutine(OfferPendingRewards(service));
    Done(true);
}

} // namespace DragRacing::Services
