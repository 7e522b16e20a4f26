#pragma once

#include <memory>
#include <vector>

#include "game/Cars/FeaturedShopOfferData.h"
#include "game/Cars/ShopSections.h"

namespace DragRacing::Services {

// What the cars shop reads of the featured-offer provider: the validated offers of a section.
// The provider's library links the cars library, so the shop sees it through this interface.
class IFeaturedShopOffers {
public:
    using OfferList = std::vector<std::shared_ptr<const FeaturedShopOfferData>>;

    virtual ~IFeaturedShopOffers() = default;
    // The offers of Featured or Currencies in sort order; an empty list for any other section.
    virtual std::shared_ptr<const OfferList> GetOffers(ShopSections section) const = 0;
};

} // namespace DragRacing::Services
