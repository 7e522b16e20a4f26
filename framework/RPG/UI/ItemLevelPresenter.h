#pragma once

#include <memory>

#include "engine/core/ScopedSubscription.h"
#include "framework/RPG/Item.h"
#include "framework/RPG/UI/LevelPresenter.h"

namespace Korrin::RPG::UI {

// The level of one item stack, following its level and maximum level.
class ItemLevelPresenter : public LevelPresenter {
public:
    // None leaves the view as it was.
    void SetItem(std::shared_ptr<Items::Item> item);

protected:
    void Deinitialize() override;
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;

private:
    std::shared_ptr<Items::Item> _item;
    Engine::ScopedSubscription _levelChanged;
    Engine::ScopedSubscription _maxLevelChanged;
};

} // namespace Korrin::RPG::UI
