/*
 * Redraws the label and picks which of two panels is active, from the last current and maximum
 * values set.
 */
#include "game/UI/Refill/FuelInfoView.h"

#include "engine/core/Format.h"

namespace DragRacing::UI::Refill {

void FuelInfoView::Show()
{
    if (auto* label = _values.Get()) label->Text = Engine::Format("{0}/{1}", _current, _max);
    // Strictly above: 10/10 still shows the progress panel, 11/10 the values.
    const bool over = _current > _max;
    if (auto* values = _valuesParent.Get()) values->SetActive(over);
    if (auto* progress = _progressParent.Get()) progress->SetActive(!over);
}

} // namespace DragRacing::UI::Refill
