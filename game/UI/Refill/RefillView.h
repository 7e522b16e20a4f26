#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "framework/Architecture/MVP/View.h"
#include "game/UI/Refill/IRefillView.h"
#include "game/UI/Shop/PricePresenter.h"

namespace DragRacing::UI::Refill {

// The refill windows' shared look: the advertisement refill (uses today, its button, its
// amount) and the currency refill (its amount and price). Every setter skips what is not set.
class RefillView : public Korrin::Architecture::MVP::View, public virtual IRefillView {
public:
    void SetAdRefill(std::int32_t current, std::int32_t max, bool canUse, std::int32_t amount) override;
    void SetCurrencyRefill(const Korrin::RPG::Items::PriceData& price, std::int32_t amount) override;

    // Set by the scene builder.
    Engine::Ref<Engine::TextLabel> _adRefillText;
    Engine::Ref<Engine::Button> _adRefillButton;
    Engine::Ref<Engine::TextLabel> _adRefillFuelAmountText;
    Engine::Ref<Engine::TextLabel> _currencyRefillFuelAmountText;
    Engine::Ref<Shop::PricePresenter> _currencyRefillPricePresenter;
    Engine::Ref<Engine::Button> _currencyRefillButton;

protected:
    void Initialize() override;
    void Deinitialize() override;

private:
    std::vector<Engine::ScopedSubscription> _clicks;
};

class RefillFuelView final : public RefillView {};
class RefillSeasonBoostView final : public RefillView {};

} // namespace DragRacing::UI::Refill
