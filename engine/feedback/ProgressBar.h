#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace Engine {

// A value between a minimum and a maximum, shown as the fill of an image (a filled bar).
class ProgressBar final : public Component {
public:
    Ref<Image> Fill; // none: the image on the same object

    // Equal bounds fill the bar: there is nothing left to reach.
    void SetValue(float value, float minimum, float maximum);
    void SetFraction(float fraction);
    float Fraction() const { return _fraction; }

protected:
    Component* CloneTo(GameObject& clone) const override;
    void RemapAfterClone(const CloneMap& map) override;

private:
    void Apply();

    float _fraction = 0;
};

} // namespace Engine
