/*
 * Takes the current and the maximum level in separate calls, so either can be updated alone.
 */
#pragma once

#include <cstdint>

#include "framework/Architecture/MVP/IView.h"

namespace Korrin::RPG::UI {

class ILevelView : public virtual Architecture::MVP::IView {
public:
    virtual void SetCurrentLevel(std::int32_t level) = 0;
    virtual void SetMaxLevel(std::int32_t level) = 0;
};

} // namespace Korrin::RPG::UI
