#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "framework/Architecture/MVP/View.h"
#include "game/UI/Garage/ICategoryUpgradeDetailView.h"
#include "game/UI/Shop/PricePresenter.h"

namespace DragRacing::UI {

// The chosen section: icon, name, level and one price button per listed price of the next step.
class CategoryUpgradeDetailView : public Korrin::Architecture::MVP::View, public ICategoryUpgradeDetailView {
public:
    void SetIcon(std::shared_ptr<Engine::Sprite> icon) override;
    void SetTitle(const std::string& title) override;
    void SetCurrentLevel(std::int32_t level) override;
    void SetPrices(const std::optional<std::vector<Korrin::RPG::Items::PriceData>>& prices) override;

    // Set by the scene builder; each may be empty.
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::TextLabel> _title;
    Engine::Ref<Engine::TextLabel> _level;
    std::vector<Engine::Ref<Shop::PricePresenter>> _prices;
    Engine::Ref<Engine::GameObject> _footer;
};

} // namespace DragRacing::UI
