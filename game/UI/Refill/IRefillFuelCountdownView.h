/*
 * Lets the countdown's presenter pick a look by state number and give the moment to count down to.
 */
#pragma once

#include <cstdint>

#include "engine/core/DateTime.h"
#include "framework/Architecture/MVP/IView.h"

namespace DragRacing::UI::Refill {

class IRefillFuelCountdownView : public virtual Korrin::Architecture::MVP::IView {
public:
    virtual void SetState(std::int32_t state) = 0;
    virtual void SetCountdown(Engine::DateTime moment) = 0;
};

} // namespace DragRacing::UI::Refill
