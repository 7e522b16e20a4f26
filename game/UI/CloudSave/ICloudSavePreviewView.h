/*
 * What the preview presenter sends its view for one save, with the time already formatted as text.
 */
#pragma once

#include <cstdint>
#include <string>

#include "framework/Architecture/MVP/IView.h"

namespace DragRacing::UI {

class ICloudSavePreviewView : public virtual Korrin::Architecture::MVP::IView {
public:
    // The text is empty when the time is unknown.
    virtual void SetSaved(const std::string& text) = 0;
    // A negative number reads "UNKNOWN".
    virtual void SetWins(std::int32_t wins) = 0;
    virtual void SetCoins(std::int32_t coins) = 0;
    virtual void SetGems(std::int32_t gems) = 0;
    virtual void SetInvalidVersion(bool invalid) = 0;
    virtual void SetShowButtonState(bool show) = 0;
};

} // namespace DragRacing::UI
