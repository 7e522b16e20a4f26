/*
 * Validates the trophy road content, builds the road over it, the account and the saved record,
 * and registers that one object under two types.
 */
#include "game/Tasks/InitializeTrophyRoad.h"

#include "engine/core/Log.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/RPG/AccountActor.h"
#include "game/RewardSystems/TrophyRoad.h"
#include "game/Saves/SlotSharedSaveData.h"

namespace DragRacing::RewardSystems {

void InitializeTrophyRoad::Activate()
{
    BaseTask::Activate();
    using Korrin::Architecture::ServiceLocatorScope;
    auto& locator = Korrin::Architecture::AppServiceLocator::Instance();
    auto road = locator.Get<TrophyRoad>(ServiceLocatorScope::Application);
    // Validation belongs to building: a road kept from an earlier run is not checked against _data
    // again.
    if (!road) {
        // Holds the reason the content can't be used, or nothing when it passes; missing content
        // counts as broken too.
        const auto broken = _data ? _data->Validate() : std::optional<std::string>("no trophy road content is set");
        if (broken) {
            Engine::Log::Error("[InitializeTrophyRoad] The trophy road can't be built: " + *broken + ".");
            Done(false);
            return;
        }
        auto actor = locator.Get<Korrin::RPG::AccountActor>(ServiceLocatorScope::Application);
        auto save = locator.Get<Saves::SlotSharedSaveData>(ServiceLocatorScope::Application);
        road = std::make_shared<TrophyRoad>(_data, save ? &save->TrophyRoad : nullptr, actor.get(), true);
    }
    // Both entries are written even for a kept road, so they point at the same object.
    locator.Register<TrophyRoad>(road, ServiceLocatorScope::Application);
    locator.Register<Users::ILocalUserLevelProvider>(road, ServiceLocatorScope::Application);
    Done(true);
}

} // namespace DragRacing::RewardSystems
