#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/RPG/PaymentData.h"
#include "framework/RPG/RPGTagEntity.h"
#include "game/Cars/CarDesign.h"
#include "game/Cars/CarDesignPartData.h"
#include "game/Cars/CarPackGetInfoType.h"
#include "game/Cars/CarTier.h"
#include "game/Cars/ShopSections.h"

namespace DragRacing {
class CarEntity;
}

namespace DragRacing::Cars {

// Anything the shop sells or a reward track grants: a car, paint, wheels, decals, neons, a roof
// rack, a cockpit, extras or an avatar item. Owning it means holding its ownership tag.
class CarPackData {
public:
    using PriceList = std::vector<Korrin::RPG::Items::PriceData>;

    std::shared_ptr<Korrin::RPG::RPGTagEntity> ID; // the ownership tag; none counts as owned
    std::vector<std::shared_ptr<Korrin::RPG::RPGTagEntity>> RequiredTags;
    ShopSections ShopSection = ShopSections::None;
    std::string Title; // a car pack's title is the car's name everywhere
    CarPackGetInfoType GetInfoType = CarPackGetInfoType::None;
    // Artwork of the pack's card and detail screen, as asset keys.
    std::string Logo;
    std::string BackgroundSprite;
    std::string GlowMaterial;
    std::string ContentAsSprite;
    Korrin::RPG::Items::PaymentData PaymentData;
    Cars::CarTier CarTier = Cars::CarTier::D;
    std::int32_t PowerIndex = 0; // shown on the card before the car is owned
    std::vector<std::shared_ptr<CarPackData>> ExpansionPacks;
    std::vector<std::shared_ptr<CarDesignPartData>> Parts;
    // The car owns its pack, so the pack only points back.
    std::weak_ptr<DragRacing::CarEntity> CarEntity;
    std::shared_ptr<Cars::CarDesign> CarDesign = std::make_shared<Cars::CarDesign>();
    std::string ContentLayout; // the layout presenter of the detail screen
    bool ShowParams = false;   // with a car: a car pack, whose unlock adds the car to the garage

    // The pack price rule on this pack's payment data.
    std::optional<PriceList> GetPrices(std::int32_t priceIndex) const;

    // The pack price rule, shared with the shop. None means "not for sale at this index", never
    // "free": a negative index, or no listed price, gives none, and a buyer must refuse it.
    static std::optional<PriceList> GetPrices(const Korrin::RPG::Items::PaymentData& paymentData, std::int32_t priceIndex);
};

} // namespace DragRacing::Cars
