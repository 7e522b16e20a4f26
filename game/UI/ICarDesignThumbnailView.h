/*
 * Lets a presenter give a design thumbnail its slot number, and nothing else.
 */
#pragma once

#include <cstdint>

#include "framework/Architecture/MVP/IView.h"

namespace DragRacing::UI {

class ICarDesignThumbnailView : public virtual Korrin::Architecture::MVP::IView {
public:
    virtual void SetSlotNumber(std::int32_t number) = 0;
};

} // namespace DragRacing::UI
