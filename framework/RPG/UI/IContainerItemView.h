/*
 * Receives the stack a container presenter found, or null when there is nothing to show.
 */
#pragma once

#include <memory>

#include "framework/Architecture/MVP/IView.h"
#include "framework/RPG/Item.h"

namespace Korrin::RPG::UI {

class IContainerItemView : public virtual Architecture::MVP::IView {
public:
    virtual void SetItem(std::shared_ptr<Items::Item> item) = 0; // may be none
};

} // namespace Korrin::RPG::UI
