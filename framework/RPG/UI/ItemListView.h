#pragma once

#include <memory>

#include "framework/RPG/Item.h"
#include "framework/UI/ListView.h"

namespace Korrin::RPG::UI {

class ItemListView : public Korrin::UI::ListView<std::shared_ptr<Items::Item>> {};

} // namespace Korrin::RPG::UI
