/*
 * A list of prices with the rule for paying them, which is Selectable unless set otherwise.
 */
#pragma once

#include <vector>

#include "framework/RPG/PaymentPriceType.h"
#include "framework/RPG/PriceData.h"

namespace Korrin::RPG::Items {

struct PaymentData {
    std::vector<PriceData> Prices;
    PaymentPriceType PaymentType = PaymentPriceType::Selectable;
};

} // namespace Korrin::RPG::Items
