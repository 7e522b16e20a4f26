/*
 * Supplies the building blocks that the game's layouts are put together from: boxes, labels,
 * buttons, rows, lists and pictures in one shared style. Box, Anchored and Filled create a
 * positioned object; the other builders put images, text and behaviour on such objects and return
 * the part a caller is likely to adjust. Rounded images share one generated sprite and backgrounds
 * share one gradient. Buttons rely on a child named Label, which Lock, Unlock and IconButton find
 * again by that name.
 */
#include "game/Scenes/LayoutKit.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/LocalizedText.h"
#include "framework/UI/CloseAction.h"
#include "framework/UI/CountdownPresenter.h"
#include "framework/UI/CountdownView.h"
#include "framework/UI/TogglePresenter.h"
#include "framework/UI/ToggleView.h"
#include "game/Scenes/GameAudio.h"
#include "game/UI/CarDesignPresenter.h"
#include "game/UI/CarDesignView.h"

namespace DragRacing::Scenes::Layout {

namespace {

using Engine::Color;
using Engine::GameObject;

// One white rounded square, nine-sliced so its corners keep the style's radius at any size; the
// image's colour tints it. Made once: it never changes.
std::shared_ptr<Engine::Sprite> RoundedSprite()
{
    // The static local runs the lambda on the first call and hands out the same sprite afterwards.
    // Every rounded image shares it, so a change to its texture or border would show in all of
    // them.
    static const std::shared_ptr<Engine::Sprite> sprite = [] {
        const int radius = static_cast<int>(Style::CornerRadius);
        // Two corner radii plus a two pixel middle, the part that slicing stretches.
        const int size = radius * 2 + 2;
        auto texture = std::make_shared<Engine::Texture>(size, size);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                // Distance from the nearest corner's centre, antialiased over one pixel.
                const float cx = std::clamp(x + 0.5f, static_cast<float>(radius), static_cast<float>(size - radius));
                // In the middle band the clamp returns the pixel's own centre, so that axis adds
                // nothing to the distance and straight edges stay fully opaque.
                const float cy = std::clamp(y + 0.5f, static_cast<float>(radius), static_cast<float>(size - radius));
                const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
                // With a radius of 16, pixel (4, 4) lies 16.26 from the corner's centre and gets
                // an alpha of 16.5 - 16.26 = 0.24; pixel (0, 0) lies 21.9 away and is clear.
                texture->SetPixel(x, y, Color(1, 1, 1, std::clamp(radius + 0.5f - d, 0.0f, 1.0f)));
            }
        auto made = Engine::Sprite::FromTexture(texture, "Rounded");
        const float border = static_cast<float>(radius);
        // The border equals the radius, so the curved part falls wholly inside the unstretched
        // corners.
        made->Border = {border, border, border, border};
        return made;
    }();
    return sprite;
}

// The colour changes only from bottom to top, so one pixel of width is enough; the image showing
// it stretches it sideways. Like the rounded sprite, it is made once and shared.
std::shared_ptr<Engine::Texture> GradientTexture()
{
    static const std::shared_ptr<Engine::Texture> texture = [] {
        constexpr int Height = 128;
        auto made = std::make_shared<Engine::Texture>(1, Height);
        for (int y = 0; y < Height; ++y) {
            // Dividing by Height - 1 lets the last row, 127, reach exactly 1 and so the full top
            // colour. The cast keeps the division from being done in integers, which would give 0
            // for every other row.
            const float t = static_cast<float>(y) / (Height - 1); // 0 at the bottom row
            const Color a = Style::BackgroundBottom, b = Style::BackgroundTop;
            made->SetPixel(0, y, Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1));
        }
        return made;
    }();
    return texture;
}

} // namespace

Engine::Color ButtonColor(ButtonKind kind)
{
    switch (kind) {
    case ButtonKind::Main: return Style::Accent;
    case ButtonKind::Claim: return Style::Claimable;
    case ButtonKind::Currency: return Style::Currency;
    case ButtonKind::Locked: return Style::Locked;
    // Secondary leaves the switch for the return below, which also catches a value outside the
    // enum.
    case ButtonKind::Secondary: break;
    }
    return Style::Secondary;
}

// Leaves the anchors and pivot at the RectTransform's defaults. The layouts' sums take x and y as
// the offset of the box's centre from its parent's centre.
GameObject* Box(const char* name, GameObject* parent, float x, float y, float w, float h)
{
    auto* object = GameObject::Create(name, parent);
    auto* rect = object->AddComponent<Engine::RectTransform>();
    rect->AnchoredPosition = {x, y};
    rect->SizeDelta = {w, h};
    return object;
}

// Uses one point for both anchors and the pivot, so offset is the distance between the same point
// on parent and child. An anchor of {1, 0.5} with a negative x keeps the right edge that far
// inside the parent's right edge.
GameObject* Anchored(const char* name, GameObject* parent, Engine::Vector2 anchor, Engine::Vector2 offset, Engine::Vector2 size)
{
    auto* object = GameObject::Create(name, parent);
    auto* rect = object->AddComponent<Engine::RectTransform>();
    rect->AnchorMin = rect->AnchorMax = rect->Pivot = anchor;
    rect->AnchoredPosition = offset;
    rect->SizeDelta = size;
    return object;
}

// The object follows its parent's size. A SizeDelta set on it afterwards is a difference from that
// size, not a size of its own, as ToggleRow uses it.
GameObject* Filled(const char* name, GameObject* parent)
{
    auto* object = GameObject::Create(name, parent);
    object->AddComponent<Engine::RectTransform>()->Stretch();
    return object;
}

// Text stays on one line and ends in an ellipsis when it is too long. It takes no pointer hits, so
// a label on a button does not block the click.
Engine::TextLabel* Label(const char* name, GameObject* parent, float x, float y, float w, float h, const std::string& text,
                         float size, Color color, Engine::TextAlignment alignment)
{
    auto* label = Box(name, parent, x, y, w, h)->AddComponent<Engine::TextLabel>(text);
    label->Style.FontSize = size;
    label->Style.Alignment = alignment;
    label->Style.Wrap = false;
    label->Style.Overflow = Engine::TextOverflow::Ellipsis;
    label->Color = color;
    label->RaycastTarget = false;
    return label;
}

Engine::TextLabel* Title(GameObject* parent, float x, float y, float w, float h, const std::string& text, float size)
{
    auto* label = Label("Title", parent, x, y, w, h, text, size);
    label->Style.Bold = true;
    return label;
}

Engine::TextLabel* Number(const char* name, GameObject* parent, float x, float y, float w, float h, const std::string& text,
                          float size, Color color, Engine::TextAlignment alignment)
{
    auto* label = Label(name, parent, x, y, w, h, text, size, color, alignment);
    label->Style.Bold = true;
    return label;
}

// Leaves the image's RaycastTarget as it is; callers whose shape must let clicks through turn it
// off on the returned image.
Engine::Image* Rounded(GameObject* object, Color color)
{
    auto* image = object->AddComponent<Engine::Image>();
    image->Sprite = RoundedSprite();
    // Without slicing, the small sprite's corners would stretch along with the image.
    image->Type = Engine::Image::ImageType::Sliced;
    image->Color = color;
    return image;
}

GameObject* Panel(const char* name, GameObject* parent, float x, float y, float w, float h, Color color)
{
    auto* panel = Box(name, parent, x, y, w, h);
    Rounded(panel, color);
    return panel;
}

GameObject* Background(GameObject* parent)
{
    auto* object = Filled("Background", parent);
    auto* image = object->AddComponent<Engine::Image>();
    image->Texture = GradientTexture();
    image->RaycastTarget = false;
    return object;
}

// Places the title one padding below the top edge: with h 960, a padding of 40 and a title height
// of 60, its centre is 480 - 40 - 30 = 410 and its top 440.
GameObject* WindowPanel(const char* name, GameObject& pool, float w, float h, const std::string& title)
{
    auto* panel = Panel(name, &pool, 0, 0, w, h);
    Title(panel, 0, h / 2 - Style::Padding - Style::TitleHeight / 2, w - 2 * Style::Padding, Style::TitleHeight, title);
    return panel;
}

// Turns an existing object into a button; it should not carry an Image yet, as Rounded adds one.
Engine::Button* MakeButton(GameObject* object, const std::string& text, ButtonKind kind)
{
    auto* image = Rounded(object, ButtonColor(kind));
    auto* button = object->AddComponent<Engine::Button>();
    button->TargetGraphic = image;
    GameAudio::AddClickSound(button);
    // Created even for empty text, because IconButton writes its glyph here without checking that
    // the label exists.
    auto* label = Filled("Label", object)->AddComponent<Engine::TextLabel>(text);
    label->Style.FontSize = Style::ButtonSize;
    label->Style.Bold = true;
    label->Style.Wrap = false;
    label->Style.Overflow = Engine::TextOverflow::Ellipsis;
    label->Color = kind == ButtonKind::Currency ? Style::FieldText : Style::Text;
    label->RaycastTarget = false;
    // Has to come last, since Lock recolours the image and label made above.
    if (kind == ButtonKind::Locked) Lock(button);
    return button;
}

Engine::Button* Button(const char* name, GameObject* parent, float x, float y, float w, float h, const std::string& text, ButtonKind kind)
{
    return MakeButton(Box(name, parent, x, y, w, h), text, kind);
}

// Stops clicks and recolours the button. A button without an image or a Label child is still
// disabled; the missing part is just skipped.
void Lock(Engine::Button* button)
{
    button->SetInteractable(false);
    if (auto* image = button->GetGameObject()->GetComponent<Engine::Image>()) image->Color = Style::Locked;
    if (auto* label = button->GetGameObject()->Find("Label"))
        if (auto* text = label->GetComponent<Engine::TextLabel>()) text->Color = Style::LockedText;
}

// The caller must pass the kind again, because Lock overwrites the colours and nothing stores the
// old ones. Passing Locked would allow clicks yet keep the locked fill.
void Unlock(Engine::Button* button, ButtonKind kind)
{
    button->SetInteractable(true);
    if (auto* image = button->GetGameObject()->GetComponent<Engine::Image>()) image->Color = ButtonColor(kind);
    if (auto* label = button->GetGameObject()->Find("Label"))
        if (auto* text = label->GetComponent<Engine::TextLabel>()) text->Color = kind == ButtonKind::Currency ? Style::FieldText : Style::Text;
}

Engine::Button* IconButton(const char* name, GameObject* parent, float x, float y, float size, const std::string& iconKey,
                           const std::string& glyph, ButtonKind kind)
{
    auto* button = MakeButton(Box(name, parent, x, y, size, size), "", kind);
    auto* object = button->GetGameObject();
    std::shared_ptr<Engine::Sprite> sprite;
    // The icon takes 60 percent of the button: a size of 80 asks for a 48 pixel sprite. An empty
    // key skips the load, and a failed load also ends in the glyph.
    if (!iconKey.empty()) sprite = Engine::Assets::Current().LoadSprite(iconKey, static_cast<int>(size * 0.6f));
    if (sprite) {
        auto* icon = Box("Icon", object, 0, 0, size * 0.6f, size * 0.6f)->AddComponent<Engine::Image>();
        icon->Sprite = sprite;
        icon->PreserveAspect = true;
        icon->RaycastTarget = false;
    } else {
        object->Find("Label")->GetComponent<Engine::TextLabel>()->Text = glyph;
    }
    return button;
}

// Hands back two things: the button as the result and the new CloseAction through action, whose
// previous value is overwritten.
Engine::Button* CloseButton(GameObject* panel, float x, float y, Korrin::UI::CloseAction*& action, const std::string& text,
                            float w, float h)
{
    action = panel->AddComponent<Korrin::UI::CloseAction>();
    auto* button = Button("CloseButton", panel, x, y, w, h, text);
    // The click handler keeps a Ref, not the raw pointer, so once the action is gone Get gives
    // null and the click does nothing.
    Engine::Ref<Korrin::UI::CloseAction> close(action);
    button->OnClick.Subscribe([close] {
        if (auto* a = close.Get()) a->Perform();
    });
    return button;
}

// Sets no position or width and states its height only as a preference, so the list needs a layout
// that places its children and applies it.
GameObject* Row(const std::string& name, GameObject* list, float height)
{
    auto* row = GameObject::Create(name, list);
    row->AddComponent<Engine::RectTransform>();
    Rounded(row, Style::Raised);
    row->AddComponent<Engine::LayoutElement>()->PreferredHeight = height;
    return row;
}

Korrin::UI::TogglePresenter* ToggleRow(GameObject* list, const std::string& name, const std::string& title,
                                       const std::string& onText, const std::string& offText)
{
    auto* row = Row(name + "Row", list);
    auto* titleLabel = Filled("Title", row)->AddComponent<Engine::TextLabel>(title);
    titleLabel->Style.FontSize = Style::HeadingSize;
    titleLabel->Style.Alignment = Engine::TextAlignment::Left;
    titleLabel->Style.Wrap = false;
    titleLabel->Color = Style::Text;
    titleLabel->RaycastTarget = false;
    // The label is stretched, so this makes it narrower than the row: a padding of 40 takes off
    // 100 in all.
    titleLabel->GetGameObject()->GetComponent<Engine::RectTransform>()->SizeDelta = {-2.5f * Style::Padding, 0};

    const std::string toggleName = name + "Toggle";
    auto* toggleObject = Anchored(toggleName.c_str(), row, {1, 0.5f}, {-Style::Padding, 0}, {240, Style::ButtonHeight});
    auto* view = toggleObject->AddComponent<Korrin::UI::ToggleView>();
    // A clear image gives the switch one click area, whichever face is showing.
    auto* background = toggleObject->AddComponent<Engine::Image>();
    background->Color = Color::Clear();
    auto* button = toggleObject->AddComponent<Engine::Button>();
    button->TargetGraphic = background;
    GameAudio::AddClickSound(button);
    GameObject* states[2];
    // Index 0 is the On face and 1 the Off face. Both fill the same area and are left active here;
    // the view receives them to switch between.
    for (int i = 0; i < 2; ++i) {
        const bool on = i == 0;
        auto* state = Filled(on ? "On" : "Off", toggleObject);
        Rounded(state, on ? Style::Claimable : Style::Locked)->RaycastTarget = false; // the switch's own image takes the click
        auto* label = Filled("Label", state)->AddComponent<Engine::TextLabel>(on ? onText : offText);
        label->Style.FontSize = Style::ButtonSize;
        label->Style.Bold = true;
        label->Style.Wrap = false;
        label->Color = Style::Text;
        label->RaycastTarget = false;
        states[i] = state;
    }
    view->_on = states[0];
    view->_off = states[1];
    view->_button = button;
    return toggleObject->AddComponent<Korrin::UI::TogglePresenter>();
}

Engine::TextLabel* PriceTag(const char* name, GameObject* parent, float x, float y, float w, float h, const std::string& text)
{
    auto* tag = Panel(name, parent, x, y, w, h, Style::Sunken);
    tag->GetComponent<Engine::Image>()->RaycastTarget = false;
    // Returns the label inside the tag, so callers can change the price; the tag itself is its
    // parent. The text shrinks on low tags: at h 40 it is at most 24.
    return Number("Price", tag, 0, 0, w - Style::Gap, h, text, std::min(Style::ButtonSize, h * 0.6f), Style::Currency);
}

Engine::InputField* InputField(const char* name, GameObject* parent, float x, float y, float w, float h, const std::string& placeholder,
                               float size)
{
    auto* object = Panel(name, parent, x, y, w, h, Style::Field);
    auto* field = object->AddComponent<Engine::InputField>();
    field->TargetGraphic = object->GetComponent<Engine::Image>();
    // The margins keep text off the rounded edge: with a gap of 16, a 400 by 64 field leaves 360
    // by 54. Text and placeholder share this box, so typed text starts where the hint stood.
    const float textW = w - 2 * Style::Gap - 8, textH = h - 10;
    field->TextComponent = Label("Text", object, 0, 0, textW, textH, "", size, Style::FieldText, Engine::TextAlignment::Left);
    field->Placeholder = Label("Placeholder", object, 0, 0, textW, textH, placeholder, size, Style::Placeholder, Engine::TextAlignment::Left);
    return field;
}

Engine::Slider* ProgressBar(const char* name, GameObject* parent, float x, float y, float w, float h, Color fill)
{
    auto* bar = Box(name, parent, x, y, w, h);
    Rounded(bar, Style::Sunken)->RaycastTarget = false;
    auto* fillObject = Filled("Fill", bar);
    Rounded(fillObject, fill)->RaycastTarget = false;
    auto* slider = bar->AddComponent<Engine::Slider>();
    slider->FillRect = fillObject->GetComponent<Engine::RectTransform>();
    // The slider serves only as a display: it takes no input, and with no transition the disabled
    // state does not tint the bar.
    slider->SetInteractable(false);
    slider->TransitionMode = Engine::Selectable::Transition::None;
    // Starts empty without calling listeners; the fill must be linked before this.
    slider->SetValueWithoutNotify(0);
    return slider;
}

// Nests a growing content object in a fixed, clipped root. Rows go under content, and the returned
// struct gives access to both along with the scroll view and layout.
ScrollList VerticalScrollList(const char* name, GameObject* parent, float x, float y, float w, float h, float spacing,
                              float verticalPadding)
{
    auto* root = Box(name, parent, x, y, w, h);
    Rounded(root, Style::Sunken);
    root->AddComponent<Engine::RectMask>();
    auto* scroll = root->AddComponent<Engine::ScrollView>();
    scroll->Horizontal = false;
    scroll->Movement = Engine::ScrollView::MovementType::Clamped;
    auto* content = GameObject::Create("Content", root);
    auto* contentRect = content->AddComponent<Engine::RectTransform>();
    // Content is pinned to the top edge across the full width with its pivot on top, so it grows
    // downwards as rows are added and the first row stays in place.
    contentRect->AnchorMin = {0, 1};
    contentRect->AnchorMax = {1, 1};
    contentRect->Pivot = {0.5f, 1};
    contentRect->SizeDelta = {0, h};
    auto* layout = content->AddComponent<Engine::VerticalLayoutGroup>();
    layout->Spacing = spacing;
    layout->Padding = {20, 20, verticalPadding, verticalPadding};
    layout->Alignment = Engine::ChildAlignment::UpperCenter;
    // Rows keep their own sizes, so they should be no wider than w - 40, which is what the side
    // paddings leave.
    layout->ChildControlWidth = layout->ChildControlHeight = false;
    layout->ChildForceExpandWidth = layout->ChildForceExpandHeight = false;
    // Replaces the starting height h with the height the rows need, which gives the scroll view
    // its range.
    content->AddComponent<Engine::ContentSizeFitter>()->VerticalFit = Engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll->Content = contentRect;
    return {root, content, scroll, layout};
}

Korrin::UI::CountdownPresenter* Countdown(const char* name, GameObject* parent, float x, float y, float w, float h, const std::string& prefix,
                                          float size, Color color, Engine::TextAlignment alignment)
{
    auto* object = Box(name, parent, x, y, w, h);
    auto* text = Label("Text", object, 0, 0, w, h, "", size, color, alignment);
    auto* localized = text->GetGameObject()->AddComponent<Engine::LocalizedText>();
    // The placeholder is filled in later through the view: a prefix of "Ends in " makes the
    // pattern "Ends in {countdown}". The label itself starts empty.
    localized->SetStringReference(std::make_shared<Engine::LocalizedString>(prefix + "{countdown}"));
    object->AddComponent<Korrin::UI::CountdownView>()->_countdown = localized;
    return object->AddComponent<Korrin::UI::CountdownPresenter>();
}

// Returns null and adds no Image when the sprite cannot be loaded, so callers must check the
// result and may draw something else instead.
Engine::Image* Art(GameObject* object, const std::string& key)
{
    auto* rect = object->GetComponent<Engine::RectTransform>();
    // Takes the height from SizeDelta, which is the true height for an object made by Box but not
    // for a stretched one. A missing rect or a negative value becomes 0.
    const int height = rect ? static_cast<int>(rect->SizeDelta.y) : 0;
    auto sprite = Engine::Assets::Current().LoadSprite(key, height > 0 ? height : 0);
    if (!sprite) return nullptr;
    auto* image = object->AddComponent<Engine::Image>();
    image->Sprite = sprite;
    image->RaycastTarget = false;
    return image;
}

UI::CarDesignPresenter* CarPicture(const char* name, GameObject* parent, float x, float y, float w, float h)
{
    auto* object = Box(name, parent, x, y, w, h);
    auto* view = object->AddComponent<UI::CarDesignView>();
    auto* image = Box("Picture", object, 0, 0, w, h)->AddComponent<Engine::Image>();
    image->PreserveAspect = true;
    // Off at first, so no image without a sprite is drawn; the view gets it together with the
    // hidden loading text and can show either.
    image->SetEnabled(false);
    view->_image = Engine::Ref<Engine::Image>(image);
    auto* loading = Box("Loading", object, 0, 0, w, 40);
    Label("LoadingText", loading, 0, 0, w, 40, "...", Style::SmallSize, Style::DimText);
    loading->SetActive(false);
    view->_loading = Engine::Ref<GameObject>(loading);
    return object->AddComponent<UI::CarDesignPresenter>();
}

} // namespace DragRacing::Scenes::Layout
