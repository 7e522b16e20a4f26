// The reward content, chosen by the first byte: a reward track (the trophy road, the daily
// login), the seasons' tracks, and the season quests with their slot rewards. A file either
// loads or fails with a ContentError naming what is wrong; nothing else escapes.
#include <exception>

#include <nlohmann/json.hpp>

#include "framework/Core/ContentError.h"
#include "framework/RPG/ItemsGameDatabase.h"
#include "framework/RPG/RPGGameDatabase.h"
#include "fuzz/FuzzSupport.h"
#include "game/Core/ZorvaneItemInfoMetaData.h"
#include "game/Database/CarPacksJson.h"
#include "game/Database/ZorvaneDatabase.h"
#include "game/Quests/SeasonQuestsContent.h"
#include "game/RewardSystems/RewardSystemData.h"
#include "game/RewardSystems/SeasonRewardStorage.h"

namespace {

using namespace DragRacing;

// The shipped databases the rewards refer to.
struct Shipped {
    Korrin::RPG::Items::ItemInfoMetaDataTypes types;
    std::shared_ptr<Korrin::RPG::Items::ItemsGameDatabase> items;
    std::shared_ptr<Korrin::RPG::RPGGameDatabase> rpg;
    std::shared_ptr<ZorvaneDatabase> cars;
    std::shared_ptr<Cars::CarPackCollection> packs;

    Shipped()
    {
        Items::ZorvaneItemInfoMetaData::Register(types);
        items = Korrin::RPG::Items::ItemsGameDatabase::LoadFromContent(types);
        rpg = Korrin::RPG::RPGGameDatabase::LoadFromContent();
        cars = ZorvaneDatabase::LoadFromContent();
        items->InitializeCache();
        rpg->InitializeCache();
        packs = CarPacksJson::ApplyFromContent(*cars, {items.get(), rpg.get()});
        cars->InitializeCache();
        Quests::SeasonQuestsContent::RegisterConditionKinds();
    }
};

void Load(int which, const nlohmann::json& json)
{
    static Shipped shipped;
    const RewardSystems::RewardSystemData::Databases databases{shipped.items.get(), shipped.rpg.get(), shipped.packs.get()};
    switch (which) {
    case 0: RewardSystems::RewardSystemData::Load(json, databases, "fuzz"); break;
    case 1: RewardSystems::SeasonRewardStorage::Load(json, databases, "fuzz"); break;
    case 2:
        Quests::SeasonQuestsContent::LoadQuests(json, "fuzz");
        Quests::SeasonQuestsContent::LoadRewards(json, *shipped.items, shipped.packs.get(), "fuzz");
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz::QuietSetUp();
    if (size == 0) return 0;
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(Fuzz::Text(data + 1, size - 1));
    } catch (const nlohmann::json::exception&) {
        return 0;
    }
    Load(-1, json); // the databases load before the meter starts
    Fuzz::AllocationMeter meter;
    try {
        Load(data[0] % 3, json);
    } catch (const Korrin::Core::ContentError&) {
    } catch (const std::exception& error) {
        Fuzz::Fail(std::string("a reward loader let through something other than a content error: ") + error.what());
    }
    meter.RequireWithin(size, 64, 4 * 1024 * 1024, "reward content");
    return 0;
}
