#include "engine/ui/Image.h"

#include <cmath>

namespace Engine {

void Image::SetFillAmount(float amount)
{
    if (std::isnan(amount)) amount = 0;
    _fillAmount = amount < 0 ? 0 : (amount > 1 ? 1 : amount);
}

} // namespace Engine
