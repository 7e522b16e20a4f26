/*
 * Separates the logic of an upgrade category's detail panel from its widgets: icon, title, level
 * and prices arrive through independent setters.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "framework/Architecture/MVP/IView.h"
#include "framework/RPG/PriceData.h"

namespace DragRacing::UI {

class ICategoryUpgradeDetailView : public virtual Korrin::Architecture::MVP::IView {
public:
    virtual void SetIcon(std::shared_ptr<Engine::Sprite> icon) = 0;
    virtual void SetTitle(const std::string& title) = 0;
    virtual void SetCurrentLevel(std::int32_t level) = 0;
    // An empty optional and an optional holding an empty vector are different values, so an
    // implementation has to handle both.
    virtual void SetPrices(const std::optional<std::vector<Korrin::RPG::Items::PriceData>>& prices) = 0;
};

} // namespace DragRacing::UI
