/*
 * Handles a pick-up by passing the item's amount to the game speed service under this handler's
 * identifier, with the next day reset as the end time.
 */
#include "framework/RPG/Items/IncreaseGameMaxSpeedUntilDayReset.h"

#include "framework/Architecture/AppServiceLocator.h"
#include "framework/Core/ITimeService.h"
#include "framework/GameSpeed/IGameSpeedService.h"

namespace Korrin::RPG::Items {

void IncreaseGameMaxSpeedUntilDayReset::HandlePickUp(const std::shared_ptr<Item>& item, Core::Actor* /*instigator*/)
{
    auto& locator = Architecture::AppServiceLocator::Instance();
    auto speed = locator.Get<GameSpeed::IGameSpeedService>(Architecture::ServiceLocatorScope::Application);
    auto time = locator.Get<Core::ITimeService>(Architecture::ServiceLocatorScope::Application);
    // If either service or the item is missing, the pick-up has no effect on speed.
    if (!speed || !time || !item) return;
    speed->IncreaseMaxSpeed(_identifier, item->Amount(), time->GetDayResetTime());
}

} // namespace Korrin::RPG::Items
