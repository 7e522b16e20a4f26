/*
 * Takes the fuel stock, its maximum and the progress to the next fuel separately, so each can be
 * updated alone.
 */
#pragma once

#include <cstdint>

#include "framework/Architecture/MVP/IView.h"

namespace DragRacing::UI::Refill {

class IFuelInfoView : public virtual Korrin::Architecture::MVP::IView {
public:
    virtual void SetCurrent(std::int32_t current) = 0;
    virtual void SetMax(std::int32_t max) = 0;
    virtual void SetProgress(float progress) = 0;
};

} // namespace DragRacing::UI::Refill
