#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextLabel.h"
#include "framework/UI/InteractableGroup.h"
#include "game/Scenes/Style.h"

namespace Engine {
class Image;
class InputField;
class Slider;
}

namespace Korrin::UI {
class CloseAction;
class CountdownPresenter;
class TogglePresenter;
class CountdownPresenter;
}

namespace DragRacing::UI {
class CarDesignPresenter;
}

// The building blocks every window is laid out with, in the look of the style table. A layout
// file arranges these and binds them to its view; it defines no colour or helper of its own.
// Positions are the centre's offset from the parent's centre unless a block says otherwise.
namespace DragRacing::Scenes::Layout {

// What a button does, which gives its colour.
enum class ButtonKind { Main, Secondary, Claim, Currency, Locked };
Engine::Color ButtonColor(ButtonKind kind);

// A rectangle of the given size whose centre sits at (x, y) from its parent's centre.
Engine::GameObject* Box(const char* name, Engine::GameObject* parent, float x, float y, float w, float h);
// A rectangle placed at one point of its parent (anchor and pivot alike: {1, 1} is the top-right
// corner), offset from it.
Engine::GameObject* Anchored(const char* name, Engine::GameObject* parent, Engine::Vector2 anchor, Engine::Vector2 offset, Engine::Vector2 size);
// A rectangle covering its parent.
Engine::GameObject* Filled(const char* name, Engine::GameObject* parent);

// A one-line label (cut with an ellipsis when too long); it takes no clicks.
Engine::TextLabel* Label(const char* name, Engine::GameObject* parent, float x, float y, float w, float h, const std::string& text,
                         float size = Style::BodySize, Engine::Color color = Style::Text,
                         Engine::TextAlignment alignment = Engine::TextAlignment::Center);
// A bold label named "Title".
Engine::TextLabel* Title(Engine::GameObject* parent, float x, float y, float w, float h, const std::string& text,
                         float size = Style::TitleSize);
// A bold label for a figure (a time, an amount, a level).
Engine::TextLabel* Number(const char* name, Engine::GameObject* parent, float x, float y, float w, float h, const std::string& text,
                          float size = Style::NumberSize, Engine::Color color = Style::Text,
                          Engine::TextAlignment alignment = Engine::TextAlignment::Center);

// A rounded fill of the object in the given colour.
Engine::Image* Rounded(Engine::GameObject* object, Engine::Color color);
// A rounded panel; its image also keeps clicks off what lies under it.
Engine::GameObject* Panel(const char* name, Engine::GameObject* parent, float x, float y, float w, float h,
                          Engine::Color color = Style::Panel);
// The screen's dark gradient, covering the parent and taking no clicks.
Engine::GameObject* Background(Engine::GameObject* parent);
// A window's centred panel in the pool with its "Title" label at the top (a view may set it later).
Engine::GameObject* WindowPanel(const char* name, Engine::GameObject& pool, float w, float h, const std::string& title);

// A rounded button with a bold label child named "Label".
Engine::Button* Button(const char* name, Engine::GameObject* parent, float x, float y, float w, float h, const std::string& text,
                       ButtonKind kind = ButtonKind::Secondary);
// The same on an object that is already placed (by a layout group, say).
Engine::Button* MakeButton(Engine::GameObject* object, const std::string& text, ButtonKind kind = ButtonKind::Secondary);
// A button for a window that can't open yet: grey and not interactable.
void Lock(Engine::Button* button);
// A locked button made pressable again, in the colour of its kind.
void Unlock(Engine::Button* button, ButtonKind kind = ButtonKind::Secondary);
// A square button showing an icon from the art (a glyph label when the art is missing).
Engine::Button* IconButton(const char* name, Engine::GameObject* parent, float x, float y, float size, const std::string& iconKey,
                           const std::string& glyph, ButtonKind kind = ButtonKind::Secondary);
// A button that performs the window's back action, like the back key; the action is added to the panel.
Engine::Button* CloseButton(Engine::GameObject* panel, float x, float y, Korrin::UI::CloseAction*& action,
                            const std::string& text = "Close", float w = 200, float h = Style::ButtonHeight);

// A row for a vertical list: a raised rounded strip of the given height.
Engine::GameObject* Row(const std::string& name, Engine::GameObject* list, float height = Style::RowHeight);
// A row with the setting's name on the left and a switch on its right showing one of two texts.
Korrin::UI::TogglePresenter* ToggleRow(Engine::GameObject* list, const std::string& name, const std::string& title,
                                       const std::string& onText, const std::string& offText);
// A price in the currency colour on a dark tag; the returned label is named "Price".
Engine::TextLabel* PriceTag(const char* name, Engine::GameObject* parent, float x, float y, float w, float h, const std::string& text);
// A one-line text field with its placeholder.
Engine::InputField* InputField(const char* name, Engine::GameObject* parent, float x, float y, float w, float h,
                               const std::string& placeholder, float size = Style::HeadingSize);

// A bar showing a value from 0 to 1 (a slider that takes no touches); the fill is the bar's "Fill".
Engine::Slider* ProgressBar(const char* name, Engine::GameObject* parent, float x, float y, float w, float h,
                            Engine::Color fill = Style::Claimable);
// A sunken box whose rows scroll vertically: the rows go under "Content", spaced and padded,
// sized by their own height and centred.
struct ScrollList {
    Engine::GameObject* Root;
    Engine::GameObject* Content;
    Engine::ScrollView* Scroll;
    Engine::VerticalLayoutGroup* Rows;
};
ScrollList VerticalScrollList(const char* name, Engine::GameObject* parent, float x, float y, float w, float h, float spacing,
                              float verticalPadding);
// A label counting down to a moment, reading "<prefix>{countdown}" (as "Next fuel in 12m").
Korrin::UI::CountdownPresenter* Countdown(const char* name, Engine::GameObject* parent, float x, float y, float w, float h,
                                          const std::string& prefix, float size = Style::SmallSize, Engine::Color color = Style::DimText,
                                          Engine::TextAlignment alignment = Engine::TextAlignment::Center);
// A picture from the art (a flat SVG under content/art), stretched over the object; it takes no
// clicks. None when the art is missing.
Engine::Image* Art(Engine::GameObject* object, const std::string& key);
// A car picture widget: the captured car on an image, with a loading label while it comes.
UI::CarDesignPresenter* CarPicture(const char* name, Engine::GameObject* parent, float x, float y, float w, float h);

// The same with the window's presenter added to the panel.
template <class Window>
Engine::GameObject* WindowPanel(const char* name, Engine::GameObject& pool, float w, float h, const std::string& title, Window*& window)
{
    auto* panel = WindowPanel(name, pool, w, h, title);
    window = panel->AddComponent<Window>();
    return panel;
}

// A click on the button calls the target's member while the target lives.
template <class T, class F>
void OnClick(Engine::Button* button, T* target, F action)
{
    Engine::Ref<T> ref(target);
    button->OnClick.Subscribe([ref, action] {
        if (auto* t = ref.Get()) (t->*action)();
    });
}

// The last step of every window: its interactable group over all it holds, switched off in the pool.
template <class Window>
void FinishWindow(Engine::GameObject* panel, Window* window)
{
    auto* group = panel->AddComponent<Korrin::UI::InteractableGroup>();
    group->GetComponentsInChildren();
    window->_interactableGroup = group;
    panel->SetActive(false);
}

} // namespace DragRacing::Scenes::Layout
