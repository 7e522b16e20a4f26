/*
 * Defines the view side of the featured pack card, which receives a shared pack to display.
 */
#pragma once

#include <memory>

#include "framework/Architecture/MVP/IView.h"
#include "game/Cars/CarPackData.h"

namespace DragRacing::UI {

class ISeasonCarPackView : public virtual Korrin::Architecture::MVP::IView {
public:
    virtual void SetPack(std::shared_ptr<Cars::CarPackData> pack) = 0;
};

} // namespace DragRacing::UI
