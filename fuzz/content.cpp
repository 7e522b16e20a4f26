// The content loaders, chosen by the first byte: a file either loads into a database whose
// cache builds, or fails with a ContentError naming what is wrong; nothing else escapes.
#include <exception>

#include <nlohmann/json.hpp>

#include "framework/Core/ContentError.h"
#include "framework/Core/SocketTransformGameDatabase.h"
#include "framework/RPG/ItemsGameDatabase.h"
#include "framework/RPG/RPGGameDatabase.h"
#include "framework/Worlds/WorldsGameDatabase.h"
#include "fuzz/FuzzSupport.h"
#include "game/Core/ZorvaneItemInfoMetaData.h"
#include "game/Database/CarPacksJson.h"
#include "game/Database/ZorvaneDatabase.h"
#include "game/Races/RaceContent.h"

namespace {

using namespace DragRacing;

// The shipped databases the packs and the races refer to.
struct Shipped {
    Korrin::RPG::Items::ItemInfoMetaDataTypes types;
    std::shared_ptr<Korrin::RPG::Items::ItemsGameDatabase> items;
    std::shared_ptr<Korrin::RPG::RPGGameDatabase> rpg;
    std::shared_ptr<ZorvaneDatabase> cars;
    std::shared_ptr<Korrin::Worlds::WorldsGameDatabase> worlds;

    // The order matters: the metadata types are registered before the item loader is handed them,
    // and the caches are built once all four databases are loaded.
    Shipped()
    {
        Items::ZorvaneItemInfoMetaData::Register(types);
        items = Korrin::RPG::Items::ItemsGameDatabase::LoadFromContent(types);
        rpg = Korrin::RPG::RPGGameDatabase::LoadFromContent();
        cars = ZorvaneDatabase::LoadFromContent();
        worlds = Korrin::Worlds::WorldsGameDatabase::LoadFromContent();
        cars->InitializeCache();
        items->InitializeCache();
        rpg->InitializeCache();
        worlds->InitializeCache();
    }
};

// The static is built on the first call and reused by later inputs in the same process, so the
// shipped content is read once. Callers get it const, but the pointers inside still lead to
// mutable databases.
const Shipped& Databases()
{
    static Shipped shipped;
    return shipped;
}

// Selectors 0 to 6 each pick one loader and any other value does nothing. The result is dropped
// once its cache has been built, and errors pass through to the caller, which decides which are
// acceptable.
void Load(int which, const nlohmann::json& json)
{
    const auto& shipped = Databases();
    switch (which) {
    case 0: ZorvaneDatabase::Load(json)->InitializeCache(); break;
    case 1: {
        // The packs are applied to a car database loaded for this call, so one input's packs don't
        // stay in the shared one and affect later inputs.
        auto cars = ZorvaneDatabase::LoadFromContent();
        CarPacksJson::Apply(json, *cars, {shipped.items.get(), shipped.rpg.get()});
        cars->InitializeCache();
        break;
    }
    case 2: Races::RaceContent::Load(json, {shipped.cars.get(), shipped.worlds.get(), shipped.items.get(), shipped.rpg.get()}); break;
    case 3: Korrin::Worlds::WorldsGameDatabase::Load(json)->InitializeCache(); break;
    case 4: Korrin::RPG::RPGGameDatabase::Load(json)->InitializeCache(); break;
    case 5: Korrin::RPG::Items::ItemsGameDatabase::Load(json, shipped.types)->InitializeCache(); break;
    case 6: Korrin::Core::SocketTransformGameDatabase::Load(json)->InitializeCache(); break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz::QuietSetUp();
    if (size == 0) return 0;
    // Called for its side effect: the one-time load happens before the meter starts and isn't
    // charged to the first input.
    Databases();
    nlohmann::json json;
    try {
        // As ContentFiles reads a file; a file that isn't JSON is a content error before any loader.
        json = nlohmann::json::parse(Fuzz::Text(data + 1, size - 1));
    } catch (const nlohmann::json::exception&) {
        // An input of only the selector byte ends here too, since empty text isn't JSON.
        return 0;
    }
    Fuzz::AllocationMeter meter;
    try {
        // The remainder maps every byte to a loader: 9 % 7 is 2, the races.
        Load(data[0] % 7, json);
    } catch (const Korrin::Core::ContentError&) {
    } catch (const std::exception& error) {
        Fuzz::Fail(std::string("a loader let through something other than a content error: ") + error.what());
    }
    // A ContentError is swallowed above, so refused files are held to the memory limit as well.
    meter.RequireWithin(size, 64, 4 * 1024 * 1024, "content loader");
    return 0;
}
