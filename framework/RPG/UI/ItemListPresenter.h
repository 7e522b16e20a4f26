#pragma once

#include <memory>

#include "framework/RPG/Item.h"
#include "framework/UI/ListPresenter.h"

namespace Korrin::RPG::UI {

using ItemListDataModel = Korrin::UI::ListDataModel<std::shared_ptr<Items::Item>>;

// A list of item stacks (rewards, a race's prizes).
class ItemListPresenter : public Korrin::UI::ListPresenter<std::shared_ptr<Items::Item>> {};

} // namespace Korrin::RPG::UI
