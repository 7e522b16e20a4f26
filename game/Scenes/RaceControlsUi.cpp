#include "game/Scenes/RaceControlsUi.h"

#include <string>

#include "engine/input/InputActions.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputActionButton.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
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
    {"throttle", "GAS", Engine::InputActions::Throttle, 190, Engine::Color(0.20f, 0.62f, 0.33f, 0.85f)},
    {"nitro", "NOS", Engine::InputActions::Nitro, 130, Engine::Color(0.20f, 0.55f, 0.90f, 0.85f)},
    {"gearDown", "-", Engine::InputActions::ShiftDown, 150, Engine::Color(0.30f, 0.33f, 0.40f, 0.85f)},
    {"gearUp", "+", Engine::InputActions::ShiftUp, 150, Engine::Color(0.85f, 0.45f, 0.15f, 0.85f)},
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
        auto* image = object->AddComponent<Engine::Image>();
        image->Color = spec.color;
        object->AddComponent<UI::ControlElement>()->controlId = spec.id;
        if (draggable) {
            object->AddComponent<UI::DraggableControl>()->SetArea(area);
        } else {
            auto* button = object->AddComponent<Engine::InputActionButton>();
            button->ActionName = std::string(spec.action);
            button->TargetGraphic = image;
        }
        auto* labelObject = Engine::GameObject::Create("Label", object);
        labelObject->AddComponent<Engine::RectTransform>()->Stretch();
        auto* label = labelObject->AddComponent<Engine::TextLabel>(spec.label);
        label->Style.FontSize = spec.size * 0.3f;
        label->Style.Bold = true;
        label->Style.Alignment = Engine::TextAlignment::Center;
        label->RaycastTarget = false;
    }
    auto* binder = areaObject->AddComponent<UI::ControlLayoutProfileBinder>();
    binder->controlArea = area;
    binder->profile = DefaultProfile();
    return binder;
}

} // namespace DragRacing::Scenes
