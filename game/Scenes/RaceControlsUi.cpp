#include "game/Scenes/RaceControlsUi.h"

#include <string>

#include "engine/input/InputActions.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputActionButton.h"
#include "engine/ui/RectTransform.h"
#include "game/Scenes/LayoutKit.h"
#include "game/Scenes/Style.h"
#include "game/UI/Controls/ControlElement.h"
#include "game/UI/Controls/DraggableControl.h"

namespace DragRacing::Scenes {

namespace {

struct ControlSpec {
    const char* id;
    const char* label;
    std::string_view action;
    float size;
    Engine::Color color;
};

const ControlSpec Controls[] = {
    {"throttle", "GAS", Engine::InputActions::Throttle, 190, Style::Claimable},
    {"nitro", "NOS", Engine::InputActions::Nitro, 130, Style::Accent},
    {"gearDown", "-", Engine::InputActions::ShiftDown, 150, Style::Secondary},
    {"gearUp", "+", Engine::InputActions::ShiftUp, 150, Style::Secondary},
};

constexpr float Margin = 24;

} // namespace

std::shared_ptr<UI::ControlLayoutProfile> RaceControlsUi::DefaultProfile()
{
    auto profile = std::make_shared<UI::ControlLayoutProfile>();
    // Bottom-left corners, normalised to the area: shifting under the left thumb, throttle and
    // nitro under the right.
    profile->SetEntries({
        {"gearDown", {0.0f, 0.0f}, 1},
        {"gearUp", {0.15f, 0.0f}, 1},
        {"nitro", {0.73f, 0.02f}, 1},
        {"throttle", {0.85f, 0.0f}, 1},
    });
    return profile;
}

UI::ControlLayoutProfileBinder* RaceControlsUi::Build(Engine::GameObject& parent, bool draggable)
{
    auto* areaObject = Engine::GameObject::Create("ControlArea", &parent);
    auto* area = areaObject->AddComponent<Engine::RectTransform>();
    area->Stretch();
    area->SizeDelta = {-2 * Margin, -2 * Margin};
    for (const auto& spec : Controls) {
        auto* object = Engine::GameObject::Create(std::string(spec.id) + "Control", areaObject);
        auto* rect = object->AddComponent<Engine::RectTransform>();
        rect->SizeDelta = {spec.size, spec.size};
        auto* image = Layout::Rounded(object, spec.color);
        object->AddComponent<UI::ControlElement>()->controlId = spec.id;
        if (draggable) {
            object->AddComponent<UI::DraggableControl>()->SetArea(area);
        } else {
            auto* button = object->AddComponent<Engine::InputActionButton>();
            button->ActionName = std::string(spec.action);
            button->TargetGraphic = image;
        }
        Layout::Number("Label", object, 0, 0, spec.size, spec.size, spec.label, spec.size * 0.3f);
    }
    auto* binder = areaObject->AddComponent<UI::ControlLayoutProfileBinder>();
    binder->controlArea = area;
    binder->profile = DefaultProfile();
    return binder;
}

} // namespace DragRacing::Scenes
