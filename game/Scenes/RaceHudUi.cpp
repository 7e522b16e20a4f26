/*
 * Lays out the race's read-outs on one full-size object and points each at the same simulation, so
 * they all follow the player's car. Nothing is updated here: the components read the car
 * themselves once they run. The skin's data source sits on the returned root, where the caller can
 * fetch it to bind a control skin.
 */
#include "game/Scenes/RaceHudUi.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/ControlSkin/ControlSkinDataSourceBehaviour.h"
#include "game/Game/CarSimulation.h"
#include "game/Races/DragRaceGameState.h"
#include "game/Scenes/ControlSkinsContent.h"
#include "game/Scenes/LayoutKit.h"
#include "game/Scenes/Style.h"
#include "game/Torvik/TimerUI.h"
#include "game/Torvik/TrackProgressUI.h"
#include "game/Torvik/WheelSlipUI.h"

namespace DragRacing::Scenes {

namespace {
// The values panel's size also sets how far the slip warning stands from the middle, so the two
// move apart together.
constexpr float DialSize = ControlSkinsContent::PanelSize;
} // namespace

Engine::GameObject* RaceHudUi::Build(Engine::GameObject& parent, CarSimulation& player, DragRaceGameState& state)
{
    auto* hud = Layout::Filled("Hud", &parent);
    auto* source = hud->AddComponent<ControlSkinDataSourceBehaviour>();
    source->carSimulation = &player;
    source->_gameState = &state;
    // The control skin's values panel (the tachometer with speed and gear) goes here.
    Layout::Anchored("ValuesPanelSlot", hud, {0.5f, 0}, {0, DialSize / 2 + 20}, {DialSize, DialSize});

    // Offsets run from the anchor to the box's centre: 170 - 150 and 60 - 40 leave 20 units to the
    // left and top edges.
    auto* timerObject = Layout::Anchored("Timer", hud, {0, 1}, {170, -60}, {300, 80});
    Layout::Rounded(timerObject, Style::Sunken);
    auto* timer = timerObject->AddComponent<TimerUI>();
    timer->sim = &player;
    timer->timerText = Layout::Number("Time", timerObject, 0, 0, 280, 70, "00.000");

    auto* progressObject = Layout::Anchored("TrackProgress", hud, {0.5f, 1}, {0, -24}, {900, 16});
    Layout::Rounded(progressObject, Style::Sunken);
    auto* fill = Layout::Box("Fill", progressObject, 0, 0, 900, 16)->AddComponent<Engine::Image>();
    fill->Color = Style::Accent;
    fill->RaycastTarget = false;
    auto* progress = progressObject->AddComponent<TrackProgressUI>();
    progress->sim = &player;
    progress->fillImage = fill;

    // Its right edge lies at -DialSize / 2 - 90 + 70, which is 20 units left of the values panel.
    auto* slipObject = Layout::Anchored("WheelSlip", hud, {0.5f, 0}, {-DialSize / 2 - 90, 80}, {140, 50});
    auto* slip = slipObject->AddComponent<WheelSlipUI>();
    slip->sim = &player;
    auto* slipIcon = Layout::Box("Icon", slipObject, 0, 0, 140, 50);
    Layout::Rounded(slipIcon, Style::Error);
    Layout::Label("Text", slipIcon, 0, 0, 130, 44, "SLIP", Style::SmallSize, Style::FieldText);
    // Only the child is hidden. WheelSlipUI sits on the parent, which stays active so that the
    // component keeps running and can show the icon.
    slipIcon->SetActive(false);
    slip->icon = slipIcon;

    return hud;
}

} // namespace DragRacing::Scenes
