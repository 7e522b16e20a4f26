/*
 * Builds the small pieces of a race card from plain layout boxes. Each function makes one box
 * under the given parent, puts a view or card content on it, and returns the presenter through
 * which the caller feeds it. Where a view is added here, its labels and images are wired in before
 * the presenter joins it on the same object. Texts that depend on the race start out empty or
 * switched off, so a new widget shows little until it is fed.
 */
#include "game/Scenes/RaceCardWidgets.h"

#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "game/Scenes/CarWidgetsLayout.h"
#include "game/Scenes/LayoutKit.h"
#include "game/UI/CarDataPresenter.h"
#include "game/UI/CarDataView.h"
#include "game/UI/Races/RaceCollectionPresenter.h"
#include "game/UI/Races/RaceCollectionView.h"
#include "game/UI/Races/RaceDifficultyPresenter.h"
#include "game/UI/Races/RaceDifficultyView.h"
#include "game/UI/Races/RaceLengthPresenter.h"
#include "game/UI/Races/RaceLengthView.h"
#include "game/UI/Races/RaceView.h"

namespace DragRacing::Scenes::RaceCardWidgets {

// Stacks four labels on the same spot, one per difficulty, and hands them to the view in index
// order, so showing a difficulty means activating one of them.
UI::RaceDifficultyPresenter* Difficulty(Engine::GameObject* parent, float x, float y, float w, float h, float size,
                                        Engine::TextAlignment alignment)
{
    auto* badge = Layout::Box("Difficulty", parent, x, y, w, h);
    auto* view = badge->AddComponent<UI::RaceDifficultyView>();
    // Paired by index with DifficultyNames: a reordered or added difficulty needs the same change
    // here and in the loop's bound.
    const Engine::Color colours[] = {Style::Claimable, Style::Currency, Style::Accent, Style::Error};
    for (int i = 0; i < 4; ++i) {
        const char* name = UI::RaceView::DifficultyNames[i];
        auto* label = Layout::Label(name, badge, 0, 0, w, h, name, size, colours[i], alignment);
        label->Style.Bold = true;
        // All four share one rectangle, so they start hidden or their texts would overlap.
        label->GetGameObject()->SetActive(false);
        view->_difficulties.emplace_back(label->GetGameObject());
    }
    return badge->AddComponent<UI::RaceDifficultyPresenter>();
}

// Lays the header out from left to right around its own centre. The height must exceed 32 (two
// pads and the stripe), or nothing is left for the disc.
UI::RaceCollectionPresenter* Collection(Engine::GameObject* parent, float x, float y, float w, float h, float titleSize)
{
    auto* header = Layout::Box("Collection", parent, x, y, w, h);
    auto* view = header->AddComponent<UI::RaceCollectionView>();
    auto* background = Layout::Filled("Background", header)->AddComponent<Engine::Image>();
    background->RaycastTarget = false;
    // No picture is set here, so the banner stays off until there is one to show.
    background->SetEnabled(false);
    view->_background = background;
    constexpr float stripe = 8, pad = 12;
    auto* foot = Layout::Box("Stripe", header, 0, -h / 2 + stripe / 2, w, stripe)->AddComponent<Engine::Image>();
    foot->RaycastTarget = false;
    // For a 600 by 100 header the disc is 100 - 24 - 8 = 68 across and centred at -300 + 12 + 34 =
    // -254. It is raised by half a stripe to sit midway in the space above the stripe.
    const float disc = h - 2 * pad - stripe;
    const float discX = -w / 2 + pad + disc / 2;
    auto* backing = Layout::Rounded(Layout::Box("TypeDisc", header, discX, stripe / 2, disc, disc), Style::Raised);
    backing->RaycastTarget = false;
    // The two images that carry the collection's colour, grouped so that they can be tinted
    // together.
    view->_colors = {foot, backing};
    // At 0.7 of the disc the icon's diagonal is about 0.99 of the diameter, so even a square
    // picture keeps its corners inside the circle.
    auto* icon = Layout::Box("TypeIcon", header, discX, stripe / 2, disc * 0.7f, disc * 0.7f)->AddComponent<Engine::Image>();
    icon->RaycastTarget = false;
    icon->PreserveAspect = true;
    icon->SetEnabled(false);
    view->_type = icon;
    // Continuing the 600 wide example, the title starts at -254 + 34 + 12 = -208 and is 300 + 208
    // - 12 = 496 wide, which ends it one pad short of the right edge.
    const float titleX = discX + disc / 2 + pad;
    const float titleW = w / 2 - titleX - pad;
    view->_title = Layout::Label("Title", header, titleX + titleW / 2, stripe / 2, titleW, h - stripe, "", titleSize, Style::Text,
                                 Engine::TextAlignment::Left);
    view->_title->Style.Bold = true;
    return header->AddComponent<UI::RaceCollectionPresenter>();
}

UI::CarDataPresenter* OpponentCard(Engine::GameObject* parent, float x, float y, float w, float h)
{
    auto* object = Layout::Box("Opponent", parent, x, y, w, h);
    Layout::Rounded(object, Style::Sunken)->RaycastTarget = false;
    return CarWidgets::CarCard<UI::CarDataPresenter>(object, w, h, 256);
}

// The layout group places the texts in the order they are created, so the order of the part calls
// below is the reading order.
UI::CarDataPresenter* OpponentLine(Engine::GameObject* parent, float x, float y, float w, float h, float size, Engine::TextAlignment alignment)
{
    auto* object = Layout::Box("Opponent", parent, x, y, w, h);
    auto* line = object->AddComponent<Engine::HorizontalLayoutGroup>();
    line->Spacing = size / 2;
    // Each text as wide as it reads, so the line packs whatever the car's name.
    line->ChildControlWidth = true;
    line->ChildControlHeight = false;
    line->ChildForceExpandWidth = line->ChildForceExpandHeight = false;
    // Any alignment other than left or right centres the line.
    line->Alignment = alignment == Engine::TextAlignment::Left    ? Engine::ChildAlignment::MiddleLeft
                      : alignment == Engine::TextAlignment::Right ? Engine::ChildAlignment::MiddleRight
                                                                  : Engine::ChildAlignment::MiddleCenter;
    // Width is passed as 0 because the group sets it from the text; the height is not controlled
    // by the group, so h is given here.
    auto part = [&](const char* name, const std::string& text, Engine::Color color) {
        auto* label = Layout::Label(name, object, 0, 0, 0, h, text, size, color);
        label->Style.Overflow = Engine::TextOverflow::Overflow; // its width is the measured text's
        return label;
    };
    part("Vs", "vs", Style::DimText);
    auto* view = object->AddComponent<UI::CarDataView>();
    view->_title = part("CarTitle", "", Style::DimText);
    view->_tier = part("CarTier", "", Style::Currency);
    view->_tier->Style.Bold = true;
    view->_powerIndex = part("CarPowerIndex", "", Style::DimText);
    return object->AddComponent<UI::CarDataPresenter>();
}

UI::RaceLengthPresenter* Length(Engine::GameObject* parent, float x, float y, float w, float h, float size, Engine::TextAlignment alignment)
{
    auto* object = Layout::Box("Length", parent, x, y, w, h);
    object->AddComponent<UI::RaceLengthView>()->_length = Layout::Label("Text", object, 0, 0, w, h, "", size, Style::DimText, alignment);
    return object->AddComponent<UI::RaceLengthPresenter>();
}

} // namespace DragRacing::Scenes::RaceCardWidgets
