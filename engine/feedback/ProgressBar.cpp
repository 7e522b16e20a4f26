/*
 * Turns a value into a fraction from 0 to 1, keeps it and pushes it to the fill image at once; a
 * clone takes the fraction over without drawing it.
 */
#include "engine/feedback/ProgressBar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"

namespace Engine {

void ProgressBar::SetValue(float value, float minimum, float maximum)
{
    // The equality test also avoids dividing by zero; 30 between 0 and 40 gives 0.75.
    SetFraction(maximum == minimum ? 1.0f : (value - minimum) / (maximum - minimum));
}

void ProgressBar::SetFraction(float fraction)
{
    // std::clamp would let NaN through, so it becomes 0 here.
    _fraction = std::isnan(fraction) ? 0.0f : std::clamp(fraction, 0.0f, 1.0f);
    Apply();
}

void ProgressBar::Apply()
{
    Image* image = Fill.Get();
    if (!image) image = GetGameObject()->GetComponent<Image>();
    if (image) image->SetFillAmount(_fraction);
}

Component* ProgressBar::CloneTo(GameObject& clone) const
{
    auto* copy = clone.AddComponent<ProgressBar>();
    copy->Fill = Fill;
    copy->_fraction = _fraction;
    return copy;
}

void ProgressBar::RemapAfterClone(const CloneMap& map) { Fill = map.Map(Fill); }

} // namespace Engine
