/*
 * Passes a car tier to whatever widget shows it; the data flows one way.
 */
#pragma once

#include "framework/Architecture/MVP/IView.h"
#include "game/Cars/CarTier.h"

namespace DragRacing::UI {

class ICarTierView : public virtual Korrin::Architecture::MVP::IView {
public:
    virtual void SetCarTier(Cars::CarTier tier) = 0;
};

} // namespace DragRacing::UI
