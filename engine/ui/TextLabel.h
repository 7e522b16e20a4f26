#pragma once

#include <string>
#include <string_view>

#include "engine/core/Vector2.h"

#include "engine/render/TextStyle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

namespace Engine {

// Text on the UI, set in its style and colour within its rectangle. Always plain: markup
// characters are drawn as they are.
class TextLabel final : public Graphic, public ILayoutElement {
public:
    TextLabel() = default;
    explicit TextLabel(std::string text) : Text(std::move(text)) {}

    std::string Text;
    TextStyle Style;

    void Populate(const UiDrawContext& context) override;
    // The text's size unwrapped (width) and wrapped at the current width (height).
    LayoutSizes GetLayoutSizes(int axis) const override;
    // Without a text renderer: a rough size, so layout still works headless.
    static Vector2 EstimateSize(std::string_view text, const TextStyle& style);

protected:
    Component* CloneTo(GameObject& clone) const override;
};

} // namespace Engine
