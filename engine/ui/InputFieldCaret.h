#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class InputField;

// Draws an input field's selection and caret over its text, while it is being edited.
class InputFieldCaret final : public Graphic {
public:
    Ref<InputField> Field;

    InputFieldCaret() { RaycastTarget = false; }
    void Populate(const UiDrawContext& context) override;
};

} // namespace Engine
