#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "framework/Architecture/MVP/View.h"
#include "framework/RPG/UI/IItemView.h"
#include "framework/RPG/UI/ItemEntityPresenter.h"

namespace Korrin::RPG::UI {

// Draws one item stack: the definition through its nested presenter, the rarity as a tinted
// image and the amount through the definition's amount format.
class ItemView : public Architecture::MVP::View, public Items::IItemView {
public:
    static constexpr const char* CommonNumberFormat = "{0:#,##0.##}";

    void SetItemEntity(const std::shared_ptr<Items::ItemEntity>& itemEntity) override;
    void SetRarity(const std::shared_ptr<Items::ItemRarityEntity>& rarity) override;
    void SetAmountFormat(const std::string& format) override;
    void SetAmount(float amount) override;

    // The culture of every amount text. Our formatter writes one culture only, the invariant one
    // ("." for decimals, "," between thousands); its name is the empty text.
    static std::string GetCurrentCulture() { return {}; }
    // An amount as the label shows it: through the format, or the common one when it is empty.
    // Content text that is not a valid format is logged and the common format is used.
    static std::string FormatAmount(const std::string& format, float amount);

    // Set by the scene builder; each may be empty.
    Engine::Ref<ItemEntityPresenter> _itemEntityPresenter;
    Engine::Ref<Engine::Image> _rarity;
    Engine::Ref<Engine::TextLabel> _amount;

protected:
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;
    void RemapAfterClone(const Engine::CloneMap& map) override;

private:
    std::string _amountFormat;
};

} // namespace Korrin::RPG::UI
