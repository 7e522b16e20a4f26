#include "game/Tasks/InitializeRedeemCodeService.h"

#include "framework/Architecture/AppServiceLocator.h"
#include "framework/RPG/AccountActor.h"
#include "game/Cars/CarsShopService.h"
#include "game/Saves/SlotSharedSaveData.h"
#include "game/Services/Online/OnlineService.h"
#include "game/Services/RedeemCodeService.h"

namespace DragRacing::Services {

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
    Done(true);
}

} // namespace DragRacing::Services
