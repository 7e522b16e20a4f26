/*
 * Writes a tier's number and points to labels and a bar.
 */
#include "game/UI/RewardTracks/RewardSystemTierProgressionView.h"

#include <string>

namespace DragRacing::UI {

void RewardSystemTierProgressionView::SetTierNumber(std::int32_t tierNumber)
{
    if (auto* label = _tierNumber.Get()) label->Text = std::to_string(tierNumber);
}

void RewardSystemTierProgressionView::SetValues(std::int32_t current, std::int32_t required)
{
    if (auto* label = _current.Get()) label->Text = std::to_string(current);
    if (auto* label = _max.Get()) label->Text = std::to_string(required);
    // The bar takes a fraction: 30 of 120 gives 0.25. The casts avoid integer division, which
    // would give 0, and a required of 0 skips the division.
    if (auto* slider = _progress.Get())
        slider->SetValue(required != 0 ? static_cast<float>(current) / static_cast<float>(required) : 0.0f);
}

} // namespace DragRacing::UI
