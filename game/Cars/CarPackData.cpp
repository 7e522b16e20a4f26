/*
 * Works out the price of a pack at a given index, with the member overload passing its own payment
 * data to the static rule.
 */
#include "game/Cars/CarPackData.h"

#include <algorithm>

namespace DragRacing::Cars {

std::optional<CarPackData::PriceList> CarPackData::GetPrices(std::int32_t priceIndex) const
{
    return GetPrices(PaymentData, priceIndex);
}

std::optional<CarPackData::PriceList> CarPackData::GetPrices(const Korrin::RPG::Items::PaymentData& paymentData,
                                                             std::int32_t priceIndex)
{
    const auto& prices = paymentData.Prices;
    if (priceIndex < 0 || prices.empty()) return std::nullopt;
    // Here the index selects nothing: the whole list is returned together.
    if (paymentData.PaymentType == Korrin::RPG::Items::PaymentPriceType::All) return prices;
    const auto last = static_cast<std::int32_t>(prices.size()) - 1;
    // An index past the end uses the last price: with three prices, index 7 gives the third.
    return PriceList{prices[static_cast<std::size_t>(std::min(priceIndex, last))]};
}

} // namespace DragRacing::Cars
