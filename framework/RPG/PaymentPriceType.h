#pragma once

namespace Korrin::RPG::Items {

// How the listed prices are paid; the numbers are stored in content and remote payloads.
enum class PaymentPriceType { Selectable = 0, All = 1, Free = 2, Unsellable = 3 };

} // namespace Korrin::RPG::Items
