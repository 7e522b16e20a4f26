/*
 * Builds the four race controls from one table, either as empty slots for a control skin or as
 * coloured markers that can be dragged. Both variants use the same sizes, object names and default
 * layout, so a control keeps its place between them. The id ties everything together: it names the
 * object, goes into its ControlElement and matches an entry of the profile.
 */
#include "game/Scenes/RaceControlsUi.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ControlSkin/ControlSkinSlots.h"
#include "game/Scenes/ControlSkinsContent.h"
#include "game/Scenes/LayoutKit.h"
#include "game/Scenes/Style.h"
#include "game/UI/Controls/ControlElement.h"
#include "game/UI/Controls/DraggableControl.h"

namespace DragRacing::Scenes {

namespace {

struct ControlSpec {
    const char* id;
    const char* label;
    float size;
    Engine::Color color;
};

// Each id must also appear in DefaultProfile and in the slot lookups of Build. Label and colour
// are used for draggable markers only.
const ControlSpec Controls[] = {
    {"throttle", "GAS", ControlSkinsContent::ThrottleSize, Style::Claimable},
    {"nitro", "NOS", ControlSkinsContent::NitroSize, Style::Accent},
    {"gearDown", "-", ControlSkinsContent::GearSize, Style::Secondary},
    {"gearUp", "+", ControlSkinsContent::GearSize, Style::Secondary},
};

constexpr float Margin = 24;

} // namespace

// Makes a new profile on each call, so callers get equal layouts but not the same object. In an
// area 1872 wide, gearUp's 0.15 puts its left edge about 281 units in.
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
    // With stretched anchors this is added to the parent's size: a parent 1920 wide gives 1920 -
    // 48 = 1872, a margin of 24 on each side.
    area->SizeDelta = {-2 * Margin, -2 * Margin};
    for (const auto& spec : Controls) {
        auto* object = Engine::GameObject::Create(std::string(spec.id) + "Control", areaObject);
        auto* rect = object->AddComponent<Engine::RectTransform>();
        rect->SizeDelta = {spec.size, spec.size};
        object->AddComponent<UI::ControlElement>()->controlId = spec.id;
        if (draggable) {
            Layout::Rounded(object, spec.color);
            object->AddComponent<UI::DraggableControl>()->SetArea(area);
            Layout::Number("Label", object, 0, 0, spec.size, spec.size, spec.label, spec.size * 0.3f);
        }
    }
    if (!draggable) {
        // In the race each control is a slot the chosen control skin fills.
        auto* slots = areaObject->AddComponent<ControlSkin::ControlSkinSlots>();
        // Finds a control by the name the loop above gave it, so it must run after that loop and
        // with an id from the table.
        auto slot = [areaObject](const char* id) {
            return areaObject->Find(std::string(id) + "Control")->GetComponent<Engine::RectTransform>();
        };
        slots->throttleSlot = slot("throttle");
        slots->nitroSlot = slot("nitro");
        slots->gearUpSlot = slot("gearUp");
        slots->gearDownSlot = slot("gearDown");
    }
    // Added last, when the area already holds every control the profile positions.
    auto* binder = areaObject->AddComponent<UI::ControlLayoutProfileBinder>();
    binder->controlArea = area;
    binder->profile = DefaultProfile();
    return binder;
}

} // namespace DragRacing::Scenes
