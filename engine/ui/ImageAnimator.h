#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/core/CloneMap.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAnimationSet.h"

namespace Engine {

// Plays a sprite animation set on an image, as a one-layer state machine: the default clip
// loops, a set trigger starts the clip of its name (when the set has one) at the next
// evaluation. Evaluates every frame while active and enabled, on scaled or unscaled time.
class ImageAnimator final : public Component {
public:
    enum class UpdateMode { Normal, UnscaledTime };

    Ref<Image> Target; // none: the image on this object
    float Speed = 1;
    UpdateMode Mode = UpdateMode::Normal;

    const std::shared_ptr<const SpriteAnimationSet>& AnimationSet() const { return _set; }
    // Keeps the current state; Rebind starts over.
    void SetAnimationSet(std::shared_ptr<const SpriteAnimationSet> set) { _set = std::move(set); }
    // Back to the set's default clip at its first frame; triggers stay as they are.
    void Rebind();
    // Advances by the step (times Speed) and shows the current frame; nothing while inactive.
    void Evaluate(double deltaTime);

    void SetTrigger(const std::string& name) { _triggers.insert(name); }
    void ResetTrigger(const std::string& name) { _triggers.erase(name); }
    bool IsTriggerSet(const std::string& name) const { return _triggers.contains(name); }

    int LayerCount() const { return _set ? 1 : 0; }
    float GetLayerWeight(int layer) const { return layer == 0 ? _weight : 0; }
    // Below 0.5 the layer leaves the image alone.
    void SetLayerWeight(int layer, float weight)
    {
        if (layer == 0) _weight = weight;
    }

    const std::string& CurrentClip() const { return _clip; }

protected:
    void OnUpdate() override;
    Component* CloneTo(GameObject& clone) const override;
    void RemapAfterClone(const CloneMap& map) override;

private:
    const SpriteAnimationClip* Clip() const;
    void Enter(const std::string& clip);
    Image* TargetImage() const;

    std::shared_ptr<const SpriteAnimationSet> _set;
    std::set<std::string> _triggers;
    std::string _clip;
    double _time = 0;
    float _weight = 1;
};

} // namespace Engine
