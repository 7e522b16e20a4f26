#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/UI/Controls/ControlLayoutOverrides.h"
#include "game/UI/Controls/ControlLayoutProfile.h"

namespace Engine {
class RectTransform;
}

namespace DragRacing::UI {

class IControlIdProvider;

// Places the race controls inside their area from the layout profile and the player's stored
// overrides, and stores what the player moved away from the profile.
class ControlLayoutProfileBinder final : public Engine::Component {
public:
    void ApplyProfileWithOverrides();
    // The profile alone.
    void ApplyProfileToChildren();
    void SaveOverridesToPreferences();
    // None when missing, unreadable, empty or for another profile.
    std::optional<ControlLayoutOverrides> LoadOverridesFromPreferences();
    void ClearOverrides();
    // Authoring: the current placement becomes the profile's entries.
    void BuildProfileFromChildren();

    // "ui.controls.layout.override:drag_default"; "default" stands for a missing or blank id.
    std::string PreferencesKey() const;

    // Set by the scene builder.
    Engine::Ref<Engine::RectTransform> controlArea;  // none: the binder's own rectangle
    std::shared_ptr<ControlLayoutProfile> profile;
    bool forceBottomLeftAnchorAndPivot = true;
    bool clampNormalized01 = true;
    bool applyScale = true;
    std::string preferencesKeyPrefix = "ui.controls.layout.override";
    float positionEpsilon01 = 0.0015f;
    float scaleEpsilon = 0.01f;

private:
    struct Control {
        std::string id;
        Engine::RectTransform* rect = nullptr;
    };

    Engine::RectTransform* Area() const;
    bool CheckReferences() const;
    void FindControls();
    void Apply(const std::optional<ControlLayoutOverrides>& overrides);
    Engine::Vector2 CurrentPosition(const Engine::RectTransform& area, const Engine::RectTransform& control) const;
    float CurrentScale(const Engine::RectTransform& control) const;

    std::vector<Control> _controls;  // reused between calls
};

} // namespace DragRacing::UI
