/*
 * Shows a tier's number and its points against the required amount, which the presenter passes on
 * unchecked, zero included.
 */
#pragma once

#include <cstdint>

#include "framework/Architecture/MVP/IView.h"

namespace DragRacing::UI {

class IRewardSystemTierProgressionView : public virtual Korrin::Architecture::MVP::IView {
public:
    virtual void SetTierNumber(std::int32_t tierNumber) = 0;
    virtual void SetValues(std::int32_t current, std::int32_t required) = 0;
};

} // namespace DragRacing::UI
