/*
 * Defines the control skins in one style table and turns it into a catalogue in two steps. Catalog
 * fills in thumbnails and required packs without creating any scene objects; WithTemplates later
 * copies such a catalogue and builds the buttons and the tachometer panel for each skin under a
 * holder. The two steps are matched by position alone, so the catalogue has to keep the table's
 * order. The helpers in between make the pieces, which stretch to whatever slot they are placed
 * in.
 */
#include "game/Scenes/ControlSkinsContent.h"

#include <string>

#include "engine/assets/Assets.h"
#include "engine/input/InputActions.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputActionButton.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/Cars/CarPackCollection.h"
#include "game/ControlSkin/ControlSkinManager.h"
#include "game/Scenes/LayoutKit.h"
#include "game/Scenes/Style.h"
#include "game/Torvik/DialArrowDecorator.h"
#include "game/Torvik/ProceduralDial.h"
#include "game/Torvik/SimpleNitroDecorator.h"
#include "game/Torvik/SpeedDisplayUI.h"
#include "game/Torvik/TachometerUI.h"

namespace DragRacing::Scenes {

namespace {

using Engine::Color;
using Engine::GameObject;

// What sets one skin apart from another; sizes, positions and the dial's geometry are shared by
// all of them.
struct SkinStyle {
    const char* art;     // folder under art/ui/skins
    std::int32_t packId; // the cockpit pack; 0: none
    Color text;          // dial labels, speed and gear
    Color ticks;
    // Also colours the fill of the nitro bottle.
    Color needle;
};

// A skin's position here is its index in the catalogue, and WithTemplates pairs styles with skins
// by that index. Reordering the rows would give a catalogue made earlier the wrong art.
const SkinStyle Styles[] = {
    {"street", 0, Style::Text, Color(1, 1, 1, 1), Style::GaugeNeedle},
    {"classic", 146, Color(0.22f, 0.08f, 0.08f, 1), Color(0.15f, 0.12f, 0.10f, 1), Color(0.75f, 0.10f, 0.10f, 1)},
    {"digital", 157, Color(0.10f, 0.89f, 1.0f, 1), Color(0.10f, 0.89f, 1.0f, 1), Color(1.0f, 0.25f, 0.85f, 1)},
    {"carbon", 158, Color(1.0f, 0.69f, 0, 1), Color(1.0f, 0.69f, 0, 1), Color(1.0f, 0.69f, 0, 1)},
};

// For the carbon style and the piece "face" this gives "art/ui/skins/carbon/face".
std::string ArtKey(const SkinStyle& style, const char* piece) { return std::string("art/ui/skins/") + style.art + "/" + piece; }

// Leaves RaycastTarget untouched, so button art can take touches; callers that draw decoration
// switch it off themselves.
Engine::Image* Picture(GameObject* object, const std::string& key, float pixels, Color color = Color::White())
{
    auto* image = object->AddComponent<Engine::Image>();
    image->Sprite = Engine::Assets::Current().LoadSprite(key, static_cast<int>(pixels));
    image->Color = color;
    return image;
}

// A piece that fills its slot.
GameObject* Piece(const char* name, GameObject* holder)
{
    auto* object = GameObject::Create(name, holder);
    ControlSkin::ControlSkinManager::StretchToParent(object->AddComponent<Engine::RectTransform>());
    return object;
}

// A button that holds its input action while pressed.
GameObject* ActionButton(const char* name, GameObject* holder, const SkinStyle& style, const char* art, float size,
                         std::string_view action)
{
    // The size only sets the pixels the art is loaded at; on screen the button takes the size of
    // its holder.
    auto* object = Piece(name, holder);
    auto* image = Picture(object, ArtKey(style, art), size);
    auto* button = object->AddComponent<Engine::InputActionButton>();
    button->ActionName = std::string(action);
    button->TargetGraphic = image;
    return object;
}

// The nitro button with the bottle's fill beside it: the fill is the nitro left.
GameObject* NitroButton(GameObject* holder, const SkinStyle& style)
{
    using Sizes = ControlSkinsContent;
    auto* object = ActionButton("NitroButton", holder, style, "nitro", Sizes::NitroSize, Engine::InputActions::Nitro);
    // The bottle stands left of the button: its centre is 18 beyond the edge and it is 20 wide,
    // which leaves a gap of 8 when the holder is NitroSize wide.
    auto* bottle = Layout::Box("Bottle", object, -Sizes::NitroSize / 2 - 18, 0, 20, Sizes::NitroSize);
    Layout::Rounded(bottle, Style::Sunken)->RaycastTarget = false;
    auto* fill = Layout::Box("Fill", bottle, 0, 0, 14, Sizes::NitroSize - 8)->AddComponent<Engine::Image>();
    fill->Color = style.needle;
    // A filled image shows a share of itself, so the level changes without resizing the box or
    // squashing the picture.
    fill->Type = Engine::Image::ImageType::Filled;
    fill->Method = Engine::Image::FillMethod::Vertical;
    fill->RaycastTarget = false;
    bottle->AddComponent<SimpleNitroDecorator>()->_progress = fill;
    return object;
}

// The tachometer: the skin's face, three zone arcs, generated ticks and labels (thousands of
// rpm), the needle, speed and gear in the middle, and the tutorials' arrow on the rim (hidden).
// 0 at the lower left, clockwise to the top end.
GameObject* ValuesPanel(GameObject* holder, const SkinStyle& style)
{
    constexpr float Size = ControlSkinsContent::PanelSize;
    auto* panel = Piece("ValuesPanel", holder);
    // Square, centred decoration that lets touches through; the size serves both as the box's side
    // and as the pixels to load.
    auto picture = [](const char* name, GameObject* parent, float size, const std::string& key, Color color) {
        auto* image = Picture(Layout::Box(name, parent, 0, 0, size, size), key, size, color);
        image->RaycastTarget = false;
        return image;
    };
    picture("Face", panel, Size, ArtKey(style, "face"), Color::White());
    // The three zones use the same ring drawing and differ only in colour; the tachometer receives
    // them below. Being 24 smaller than the face, the ring sits 12 inside its edge all round.
    auto* redline = picture("ArcRedline", panel, Size - 24, "art/ui/dial_ring", Style::GaugeRedline);
    auto* good = picture("ArcGood", panel, Size - 24, "art/ui/dial_ring", Style::GaugeGood);
    auto* perfect = picture("ArcPerfect", panel, Size - 24, "art/ui/dial_ring", Style::GaugePerfect);

    // Only this holder is switched off, while the tick and the label stay active in themselves. A
    // copy placed under Ticks therefore shows without being switched on.
    auto* templates = GameObject::Create("DialTemplates", panel);
    auto* tick = Layout::Box("Tick", templates, 0, 0, 4, 4)->AddComponent<Engine::Image>();
    tick->RaycastTarget = false;
    auto* label = Layout::Number("Label", templates, 0, 0, 60, 40, "", Style::SmallSize);
    templates->SetActive(false);
    auto* ticks = Layout::Box("Ticks", panel, 0, 0, 0, 0);

    auto* dial = panel->AddComponent<ProceduralDial>();
    // Angles count anticlockwise from the right, so 215 is the lower left and -35 the lower right.
    // The sweep is 250 degrees, and half way, at 90, the needle points straight up.
    dial->minAngle = 215;
    dial->maxAngle = -35;
    dial->radius = Size / 2 - 14;
    dial->labelOffset = -44; // inside the ring
    dial->majorTickSize = {22, 5};
    dial->minorTickSize = {10, 3};
    dial->tickTemplate = tick;
    dial->labelTemplate = label;
    dial->container = ticks->GetComponent<Engine::RectTransform>();
    dial->majorTickColor = style.ticks;
    // Keeps the skin's tick colour but replaces its alpha: carbon's (1, 0.69, 0, 1) becomes (1,
    // 0.69, 0, 0.7).
    dial->minorTickColor = Color(style.ticks.r, style.ticks.g, style.ticks.b, 0.7f);
    dial->labelColor = style.text;

    // Drawn lying along the x axis, so an unrotated needle points right, which is angle 0 on the
    // dial.
    auto* needleObject = Layout::Box("Needle", panel, 0, 0, Size / 2 - 20, 16);
    auto* needleRect = needleObject->GetComponent<Engine::RectTransform>();
    needleRect->Pivot = {0.03f, 0.5f}; // turns about its round end at the centre
    auto* needleArt = Picture(needleObject, "art/ui/dial_needle", 16, style.needle);
    needleArt->RaycastTarget = false;
    auto* tachometer = panel->AddComponent<TachometerUI>();
    tachometer->dial = dial;
    tachometer->needle = needleRect;
    tachometer->arcGood = good;
    tachometer->arcPerfect = perfect;
    tachometer->arcRedline = redline;

    auto* speed = panel->AddComponent<SpeedDisplayUI>();
    speed->label = Layout::Number("Speed", panel, 0, -60, 200, 64, "0");
    speed->label->Color = style.text;
    speed->units = Layout::Label("Units", panel, 0, -104, 120, 30, "KMH", Style::SmallSize, style.text);
    speed->gear = Layout::Number("Gear", panel, 0, 70, 80, 60, "N", Style::HeadingSize, Style::Currency);

    auto* arrowObject = Layout::Box("DialArrow", panel, 0, 0, 48, 36);
    Picture(arrowObject, "art/ui/dial_arrow", 36)->RaycastTarget = false;
    // The decorator sits on the panel and not on the arrow, so it stays active while the arrow
    // itself is hidden.
    auto* arrow = panel->AddComponent<DialArrowDecorator>();
    arrow->dial = dial;
    arrow->arrow = arrowObject->GetComponent<Engine::RectTransform>();
    // Counted from the dial radius of Size / 2 - 14, this puts the arrow at Size / 2 + 8, slightly
    // beyond the panel's edge.
    arrow->radiusOffset = 22; // just outside the ring, pointing in
    arrow->faceCenterOffsetDeg = 0;
    arrow->_arrowGraphics = arrowObject;
    arrowObject->SetActive(false);
    return panel;
}

} // namespace

// Needs no scene, only the table and the packs. With null packs, or when no pack has the style's
// ID, RequiredPack stays unset.
std::shared_ptr<ControlSkin::ControlSkinCatalog> ControlSkinsContent::Catalog(const Cars::CarPackCollection* packs)
{
    auto catalog = std::make_shared<ControlSkin::ControlSkinCatalog>();
    for (const auto& style : Styles) {
        ControlSkin::ControlSkinDefinition skin;
        skin.Thumbnail = ArtKey(style, "thumbnail");
        // Empty entries and packs without an ID are skipped. The search does not stop at a match,
        // so if two packs shared an ID the later one would be kept.
        if (style.packId != 0 && packs)
            for (const auto& pack : packs->Packs)
                if (pack && pack->ID && pack->ID->ID() == style.packId) skin.RequiredPack = pack;
        catalog->Skins.push_back(std::move(skin));
    }
    return catalog;
}

// The templates become children of the holder, so the returned catalogue is usable only as long as
// the holder exists.
std::shared_ptr<ControlSkin::ControlSkinCatalog> ControlSkinsContent::WithTemplates(const ControlSkin::ControlSkinCatalog& catalog,
                                                                                     GameObject& holder)
{
    // Works on a copy, so the catalogue passed in stays without templates and can be used again
    // with another holder.
    auto result = std::make_shared<ControlSkin::ControlSkinCatalog>(catalog);
    const std::size_t styled = std::size(Styles);
    // Stops at the shorter of the two lists: a catalogue with six skins gets templates for the
    // first four, and the other two are copied as they are.
    for (std::size_t i = 0; i < result->Skins.size() && i < styled; ++i) {
        const SkinStyle& style = Styles[i];
        auto& skin = result->Skins[i];
        // One root per skin, named after its art folder, keeps the equally named pieces of
        // different skins apart.
        auto* root = GameObject::Create(style.art, &holder);
        skin.throttleButtonTemplate = ActionButton("ThrottleButton", root, style, "throttle", ThrottleSize, Engine::InputActions::Throttle);
        skin.gearUpButtonTemplate = ActionButton("GearUpButton", root, style, "gear_up", GearSize, Engine::InputActions::ShiftUp);
        skin.gearDownButtonTemplate = ActionButton("GearDownButton", root, style, "gear_down", GearSize, Engine::InputActions::ShiftDown);
        skin.nitroButtonTemplate = NitroButton(root, style);
        skin.valuesPanelTemplate = ValuesPanel(root, style);
    }
    return result;
}

} // namespace DragRacing::Scenes
