#pragma once

#include <memory>
#include <vector>

#include "framework/Architecture/MVP/IView.h"
#include "game/Cars/CarDesignPartData.h"

namespace DragRacing::UI::Shop {

// What a pack's parts layout needs of its look.
class ICarPackLayoutView : public virtual Korrin::Architecture::MVP::IView {
public:
    virtual void SetParts(const std::vector<std::shared_ptr<Cars::CarDesignPartData>>& parts) = 0;
};

} // namespace DragRacing::UI::Shop
