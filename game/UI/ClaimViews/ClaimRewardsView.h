#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/ScopedSubscription.h"
#include "engine/ui/Button.h"
#include "framework/Architecture/MVP/View.h"
#include "game/UI/Claim/IClaimRewardsView.h"

namespace DragRacing::UI::Claim {

// The item rewards claim window: one row per item (title and amount) and the confirm button.
class ClaimRewardsView final : public Korrin::Architecture::MVP::View, public IClaimRewardsView {
public:
    static constexpr float RowHeight = 60;

    void SetRewards(std::shared_ptr<Korrin::UI::ListDataModel<ItemPtr>> rewards) override;
    Engine::Event<>& OnConfirmClicked() override { return _onConfirmClicked; }

    // "Coins x 1,500": the title and the amount in the item's own format.
    static std::string RowText(const Korrin::RPG::Items::Item& item);

    // Set by the scene builder.
    Engine::Ref<Engine::GameObject> _content; // the rows' parent
    Engine::Ref<Engine::Button> _confirmButton;

protected:
    void Initialize() override;
    void Deinitialize() override;
    // The content grows in on every showing, on real time.
    void Show() override;

private:
    static Engine::Routine Grow(Engine::Ref<ClaimRewardsView> self);

    Engine::Event<> _onConfirmClicked;
    std::shared_ptr<Korrin::UI::ListDataModel<ItemPtr>> _rewards;
    Engine::ScopedSubscription _click;
};

} // namespace DragRacing::UI::Claim
