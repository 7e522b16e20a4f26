/*
 * Takes the race length as ready text, so any formatting happens before the call.
 */
#pragma once

#include <string>

#include "framework/Architecture/MVP/IView.h"

namespace DragRacing::UI {

class IRaceLengthView : public virtual Korrin::Architecture::MVP::IView {
public:
    virtual void SetLength(const std::string& text) = 0;
};

} // namespace DragRacing::UI
