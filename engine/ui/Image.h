#pragma once

#include "engine/ui/Graphic.h"

namespace Engine {

// A UI image. A filled image shows only FillAmount of itself, swept the FillMethod's way from
// FillOrigin, so rings and bars can show progress.
class Image final : public Graphic {
public:
    enum class ImageType { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    // Origins of a 360 degree radial fill; other methods number their own edges from 0.
    enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

    ImageType Type = ImageType::Simple;
    FillMethod Method = FillMethod::Radial360;
    int FillOrigin = 0;
    bool FillClockwise = true;

    float FillAmount() const { return _fillAmount; }
    // Kept within 0..1; a NaN empties the image.
    void SetFillAmount(float amount);

private:
    float _fillAmount = 1;
};

} // namespace Engine
