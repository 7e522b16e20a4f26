#include "game/Scenes/RaceHudUi.h"

#include "engine/assets/Assets.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/ControlSkin/ControlSkinDataSourceBehaviour.h"
#include "game/Game/CarSimulation.h"
#include "game/Races/DragRaceGameState.h"
#include "game/Scenes/LayoutKit.h"
#include "game/Scenes/Style.h"
#include "game/Torvik/ProceduralDial.h"
#include "game/Torvik/SimpleNitroDecorator.h"
#include "game/Torvik/SpeedDisplayUI.h"
#include "game/Torvik/TachometerUI.h"
#include "game/Torvik/TimerUI.h"
#include "game/Torvik/TrackProgressUI.h"
#include "game/Torvik/WheelSlipUI.h"

namespace DragRacing::Scenes {

namespace {
constexpr float DialSize = 340;

Engine::Image* Picture(const char* name, Engine::GameObject* parent, float w, float h, const char* art, Engine::Color color)
{
    auto* image = Layout::Box(name, parent, 0, 0, w, h)->AddComponent<Engine::Image>();
    image->Sprite = Engine::Assets::Current().LoadSprite(art, static_cast<int>(h));
    image->Color = color;
    image->RaycastTarget = false;
    return image;
}

// The dial: a face, three zone arcs on a ring, generated ticks and labels (thousands of rpm), the
// needle and the speed and gear in its middle. 0 at the lower left, clockwise to the top end.
void BuildTachometer(Engine::GameObject* hud, ControlSkinDataSourceBehaviour* source)
{
    auto* dialObject = Layout::Anchored("Tachometer", hud, {0.5f, 0}, {0, DialSize / 2 + 20}, {DialSize, DialSize});
    Picture("Face", dialObject, DialSize, DialSize, "art/ui/dial_face", Engine::Color::White());
    auto* redline = Picture("ArcRedline", dialObject, DialSize - 24, DialSize - 24, "art/ui/dial_ring", Style::GaugeRedline);
    auto* good = Picture("ArcGood", dialObject, DialSize - 24, DialSize - 24, "art/ui/dial_ring", Style::GaugeGood);
    auto* perfect = Picture("ArcPerfect", dialObject, DialSize - 24, DialSize - 24, "art/ui/dial_ring", Style::GaugePerfect);

    auto* templates = Engine::GameObject::Create("DialTemplates", dialObject);
    auto* tick = Layout::Box("Tick", templates, 0, 0, 4, 4)->AddComponent<Engine::Image>();
    tick->RaycastTarget = false;
    auto* label = Layout::Number("Label", templates, 0, 0, 60, 40, "", Style::SmallSize);
    templates->SetActive(false);
    auto* ticks = Layout::Box("Ticks", dialObject, 0, 0, 0, 0);

    auto* dial = dialObject->AddComponent<ProceduralDial>();
    dial->minAngle = 215;
    dial->maxAngle = -35;
    dial->radius = DialSize / 2 - 14;
    dial->labelOffset = -44;  // inside the ring
    dial->majorTickSize = {22, 5};
    dial->minorTickSize = {10, 3};
    dial->tickTemplate = tick;
    dial->labelTemplate = label;
    dial->container = ticks->GetComponent<Engine::RectTransform>();

    auto* needleObject = Layout::Box("Needle", dialObject, 0, 0, DialSize / 2 - 20, 16);
    auto* needleRect = needleObject->GetComponent<Engine::RectTransform>();
    needleRect->Pivot = {0.03f, 0.5f};  // turns about its round end at the centre
    auto* needleArt = needleObject->AddComponent<Engine::Image>();
    needleArt->Sprite = Engine::Assets::Current().LoadSprite("art/ui/dial_needle", 16);
    needleArt->Color = Style::GaugeNeedle;
    needleArt->RaycastTarget = false;
    auto* tachometer = dialObject->AddComponent<TachometerUI>();
    tachometer->dial = dial;
    tachometer->needle = needleRect;
    tachometer->arcGood = good;
    tachometer->arcPerfect = perfect;
    tachometer->arcRedline = redline;
    tachometer->Bind(source);

    auto* speed = dialObject->AddComponent<SpeedDisplayUI>();
    speed->label = Layout::Number("Speed", dialObject, 0, -60, 200, 64, "0");
    speed->units = Layout::Label("Units", dialObject, 0, -104, 120, 30, "KMH", Style::SmallSize, Style::DimText);
    speed->gear = Layout::Number("Gear", dialObject, 0, 70, 80, 60, "N", Style::HeadingSize, Style::Currency);
    speed->Bind(source);
}
} // namespace

Engine::GameObject* RaceHudUi::Build(Engine::GameObject& parent, CarSimulation& player, DragRaceGameState& state)
{
    auto* hud = Layout::Filled("Hud", &parent);
    auto* source = hud->AddComponent<ControlSkinDataSourceBehaviour>();
    source->carSimulation = &player;
    source->_gameState = &state;
    BuildTachometer(hud, source);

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

    auto* slipObject = Layout::Anchored("WheelSlip", hud, {0.5f, 0}, {-DialSize / 2 - 90, 80}, {140, 50});
    auto* slip = slipObject->AddComponent<WheelSlipUI>();
    slip->sim = &player;
    auto* slipIcon = Layout::Box("Icon", slipObject, 0, 0, 140, 50);
    Layout::Rounded(slipIcon, Style::Error);
    Layout::Label("Text", slipIcon, 0, 0, 130, 44, "SLIP", Style::SmallSize, Style::FieldText);
    slipIcon->SetActive(false);
    slip->icon = slipIcon;

    auto* nitroObject = Layout::Anchored("Nitro", hud, {0.5f, 0}, {DialSize / 2 + 60, 150}, {40, 200});
    Layout::Rounded(nitroObject, Style::Sunken);
    auto* nitroFill = Layout::Box("Fill", nitroObject, 0, 0, 32, 192)->AddComponent<Engine::Image>();
    nitroFill->Color = Style::GaugePerfect;
    nitroFill->Type = Engine::Image::ImageType::Filled;
    nitroFill->Method = Engine::Image::FillMethod::Vertical;
    nitroFill->RaycastTarget = false;
    auto* nitro = nitroObject->AddComponent<SimpleNitroDecorator>();
    nitro->_progress = nitroFill;
    nitro->Bind(source);
    return hud;
}

} // namespace DragRacing::Scenes
