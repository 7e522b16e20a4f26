#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/ControlSkin/ControlSkinCatalog.h"
#include "game/ControlSkin/ControlSkinDataSourceBehaviour.h"
#include "game/ControlSkin/ControlSkinSlots.h"

namespace DragRacing::ControlSkin {

// Builds the chosen control skin's buttons and values panel into the in-race screen's slots and
// binds every gauge inside them to the player's car. The choice is read once, when it wakes.
class ControlSkinManager final : public Engine::Component {
public:
    static constexpr const char* PreferenceKey = "controlls_skin_id";

    void ApplySkinById(int id);
    void ApplySkin(const ControlSkinDefinition* skin);
    // Anchors to the parent's full rectangle, no offsets, unit scale.
    static void StretchToParent(Engine::RectTransform* rect);

    // Set by the scene builder.
    Engine::Ref<ControlSkinSlots> slots;
    Engine::Ref<ControlSkinDataSourceBehaviour> sourcesimulationSource;
    std::shared_ptr<ControlSkinCatalog> skinsCatalog;
    bool _disableRaycastTargets = false;

    // The live pieces.
    Engine::Ref<Engine::GameObject> _nitro;
    Engine::Ref<Engine::GameObject> _throttle;
    Engine::Ref<Engine::GameObject> _gearUp;
    Engine::Ref<Engine::GameObject> _gearDown;
    Engine::Ref<Engine::GameObject> _panel;

protected:
    void OnWake() override;

private:
    void Replace(Engine::RectTransform* slot, Engine::GameObject* templateObject, Engine::Ref<Engine::GameObject>& instance);
    void BindConsumers(Engine::GameObject* piece);
};

} // namespace DragRacing::ControlSkin
