#pragma once

#include <memory>

#include "engine/core/Rect.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

namespace Engine {

// A UI image: a sprite, a raw texture (UvRect of it) or, with neither, a solid colour.
// Simple stretches it over the rectangle (or fits it, keeping its aspect); sliced keeps the
// sprite's borders at their size; a filled image shows only FillAmount of itself, swept the
// FillMethod's way from FillOrigin, so rings and bars can show progress. A simple image whose
// material holds "_HoleRadius" above 0 leaves a round hole at "_HoleCenter" (both in parts of the
// screen: the centre's x of its width and y of its height, the radius of its height), as a
// tutorial overlay does around the control it points at.
class Image final : public Graphic, public ILayoutElement {
public:
    enum class ImageType { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    // Origins of a 360 degree radial fill; other methods number their own edges from 0.
    enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };
    enum class OriginHorizontal { Left = 0, Right = 1 };
    enum class OriginVertical { Bottom = 0, Top = 1 };
    enum class Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
    enum class Origin180 { Bottom = 0, Left = 1, Top = 2, Right = 3 };

    std::shared_ptr<Engine::Sprite> Sprite;
    std::shared_ptr<Engine::Texture> Texture;  // drawn when there is no sprite
    Rect UvRect{0, 0, 1, 1};                   // of the raw texture
    ImageType Type = ImageType::Simple;
    FillMethod Method = FillMethod::Radial360;
    int FillOrigin = 0;
    bool FillClockwise = true;
    bool FillCenter = true;      // sliced: draw the middle
    bool PreserveAspect = false; // simple and filled: fit the sprite's aspect inside the rectangle
    std::shared_ptr<const Engine::Material> Material; // none: drawn whole

    float FillAmount() const { return _fillAmount; }
    // Kept within 0..1; a NaN empties the image.
    void SetFillAmount(float amount);

    void Populate(const UiDrawContext& context) override;
    // The sprite's size in canvas units.
    LayoutSizes GetLayoutSizes(int axis) const override;

protected:
    Component* CloneTo(GameObject& clone) const override;

private:
    Rect FitAspect(const Rect& rect, Vector2 pivot) const;
    void AddSliced(DrawList& list, const Rect& rect, const Rect& uv, Engine::Color tint, Vector2 scale) const;
    void AddFilled(DrawList& list, const Rect& rect, const Rect& uv, Engine::Color tint) const;
    // True when the material asks for a hole; then the rectangle is drawn around it.
    bool AddHoled(DrawList& list, const Rect& rect, const Rect& uv, Engine::Color tint) const;

    float _fillAmount = 1;
};

} // namespace Engine
