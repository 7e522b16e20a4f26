#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "framework/RPG/ItemsGameDatabase.h"
#include "framework/RPG/RPGGameDatabase.h"
#include "game/Cars/CarPackCollection.h"
#include "game/Database/ZorvaneDatabase.h"

namespace DragRacing {

// The shop side of every car's pack (ownership tag, section, price, design) and the prices of
// every upgrade step, read from their own file into an already loaded car database. Prices
// name items and packs name tags by ID. Anything that could be bought for nothing (a price of
// 0 or less, a pack sold by Selectable or All without a price, a step without a price) is a
// content error, as is an unknown car, tag, item or name, or a part listed by two packs. A part
// pack's parts point back to it (their Pack): the collection owns the part packs.
class CarPacksJson final {
public:
    static constexpr const char* FileName = "CarPacks.json";

    struct Databases {
        const Korrin::RPG::Items::ItemsGameDatabase* Items = nullptr;
        const Korrin::RPG::RPGGameDatabase* RPG = nullptr;
    };

    // Fills the cars' packs and step prices; the collection lists every pack read.
    static std::shared_ptr<Cars::CarPackCollection> Apply(const nlohmann::json& json, ZorvaneDatabase& cars, const Databases& databases);
    static std::shared_ptr<Cars::CarPackCollection> ApplyFromContent(ZorvaneDatabase& cars, const Databases& databases);
};

} // namespace DragRacing
