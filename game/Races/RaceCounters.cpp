/*
 * Turns an account attribute into a position in a collection's race list. IsFinished fetches the
 * account's attributes, CounterIndex reduces the float from CounterValue to a whole index, and the
 * result is compared with the number of races. No state is kept, so each call sees the counter as
 * it stands.
 */
#include "game/Races/RaceCounters.h"

#include <cmath>
#include <limits>

#include "framework/Architecture/AppServiceLocator.h"
#include "framework/RPG/AccountActor.h"

namespace DragRacing::Races {

Korrin::RPG::RPGAttributesComponent* RaceCounters::AccountAttributes()
{
    auto account = Korrin::Architecture::AppServiceLocator::Instance().Get<Korrin::RPG::AccountActor>(
        Korrin::Architecture::ServiceLocatorScope::Application);
    return account ? account->GetComponentFromLocator<Korrin::RPG::RPGAttributesComponent>() : nullptr;
}

float RaceCounters::CounterValue(const RaceCollectionData& collection, const Korrin::RPG::RPGAttributesComponent* attributes)
{
    if (!collection.CounterRPGAttribute || !attributes) return 0;
    return attributes->GetCurrentValue(collection.CounterRPGAttribute.get());
}

std::int32_t RaceCounters::CounterIndex(const RaceCollectionData& collection, const Korrin::RPG::RPGAttributesComponent* attributes)
{
    const float value = CounterValue(collection, attributes);
    if (!(value > 0)) return 0; // also NaN
    // Converting a float outside the int32 range is undefined, so large values and infinity stop
    // here. The maximum rounds up to 2147483648 as a float, and every float below that fits.
    if (value >= static_cast<float>(std::numeric_limits<std::int32_t>::max())) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::floor(value));
}

// With 3 races, a counter of 2.9 gives index 2 and is unfinished, while 3.0 is finished. An empty
// collection counts as finished once attributes exist.
bool RaceCounters::IsFinished(const RaceCollectionData& collection)
{
    if (collection.Section == RaceSectionType::Duel) return false;
    const auto* attributes = AccountAttributes();
    if (!attributes) return false;
    return CounterIndex(collection, attributes) >= static_cast<std::int32_t>(collection.Races.size());
}

} // namespace DragRacing::Races
