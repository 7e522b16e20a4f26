/*
 * Builds reusable car widgets: parameter bars, car cards, list rows, scrolling lists, price
 * buttons, part tiles and tier badges. The larger builders lay out boxes, add a view, hand it the
 * widgets it drives, then add a presenter and return it. Presenters that contain others list them
 * in _nestedPresenters. Parameter rows and part tiles are left inactive, as templates. Positions
 * are measured from the parent's middle, so -w / 2 is a left edge and w / 2 a right one.
 */
#include "game/Scenes/CarWidgetsLayout.h"

#include "engine/assets/Assets.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/LocalizedText.h"
#include "framework/RPG/UI/ItemEntityPresenter.h"
#include "framework/RPG/UI/ItemEntityView.h"
#include "framework/RPG/UI/ItemPresenter.h"
#include "framework/RPG/UI/ItemView.h"
#include "framework/UI/ListItemView.h"
#include "game/UI/Shop/PricePresenter.h"
#include "game/UI/Shop/PriceView.h"
#include "game/Scenes/LayoutKit.h"
#include "game/UI/CarDataPresenter.h"
#include "game/UI/CarDataView.h"
#include "game/UI/CarDesignPartDataListItemPresenter.h"
#include "game/UI/CarDesignPresenter.h"
#include "game/UI/CarDesignView.h"
#include "game/UI/CarParameterListItemPresenter.h"
#include "game/UI/CarParameterListPresenter.h"
#include "game/UI/CarParameterListView.h"
#include "game/UI/CarParameterPresenter.h"
#include "game/UI/CarParameterView.h"
#include "game/UI/CarTierPresenter.h"
#include "game/UI/CarTierView.h"
#include "game/UI/CurrentCarDataPresenter.h"
#include "game/UI/PartThumbnailPresenter.h"
#include "game/UI/PartThumbnailView.h"
#include "game/Database/ZorvaneDatabase.h"

namespace DragRacing::Scenes::CarWidgets {

namespace {

using Engine::GameObject;
using Layout::Box;
using Layout::Label;
using MvpPresenter = Korrin::Architecture::MVP::Presenter;

constexpr float BarHeight = 22, ParameterRowHeight = 52, CompactRowHeight = 32;
// The two arrays describe the same four parameters in the same order. The icons go to each row's
// presenter in this order, and ParameterList draws the names from top to bottom.
const char* const ParameterNames[] = {"Power", "Drag", "Shift time", "Weight"};
const char* const ParameterIcons[] = {"param_power", "param_drag", "param_shift", "param_weight"};

// A bar that only shows a value: its fill follows the slider, nothing takes a press.
Engine::Slider* Bar(const char* name, GameObject* parent, float w, float h)
{
    auto* object = Box(name, parent, 0, 0, w, h);
    auto* slider = object->AddComponent<Engine::Slider>();
    slider->SetInteractable(false);
    auto* fill = Layout::Filled("Fill", object);
    auto* image = Layout::Rounded(fill, Style::Text);
    image->RaycastTarget = false;
    slider->FillRect = fill->GetComponent<Engine::RectTransform>();
    return slider;
}

// A parameter row; a compact row (for a card) is lower and has no previewed change.
UI::CarParameterListItemPresenter* ParameterRow(GameObject* parent, float w, bool compact)
{
    const float h = compact ? CompactRowHeight : ParameterRowHeight;
    const float icon = compact ? 28 : 40;
    auto* row = Box("ParameterRow", parent, 0, 0, w, h);
    auto* element = row->AddComponent<Engine::LayoutElement>();
    element->PreferredWidth = w;
    element->PreferredHeight = h;
    row->AddComponent<Korrin::UI::ListItemView>();
    auto* view = row->AddComponent<UI::CarParameterView>();
    view->_icon = Icon("Icon", row, -w / 2 + icon / 2 + 4, 0, icon, "");
    const float valueWidth = compact ? 70 : 110;
    // A full row 800 wide gets a bar of 500 from -344 to 156, a value from 175 to 285 and a change
    // from 300 to 400. A compact row 300 wide gets a bar of 178 from -106 to 72 and a value from
    // 80 to 150. The 300 taken off a full row covers the icon, both number fields and the gaps, so
    // changing one of those means adjusting it.
    const float barWidth = compact ? w - icon - valueWidth - 24 : w - 300;
    const float barX = -w / 2 + icon + 16 + barWidth / 2;
    const float barHeight = compact ? 14 : BarHeight;
    auto* track = Box("Track", row, barX, 0, barWidth, barHeight);
    Layout::Rounded(track, Style::Sunken)->RaycastTarget = false;
    // Both bars fill the whole track and lie exactly on top of each other, so the order in which
    // they are made matters for which one shows in front.
    view->_backBar = Bar("BackBar", track, barWidth, barHeight);
    view->_frontBar = Bar("FrontBar", track, barWidth, barHeight);
    if (compact) {
        view->_value = Layout::Number("Value", row, w / 2 - valueWidth / 2, 0, valueWidth, h, "", Style::SmallSize, Style::Text,
                                      Engine::TextAlignment::Right);
    } else {
        view->_value = Layout::Number("Value", row, w / 2 - 170, 0, 110, h, "", Style::BodySize, Style::Text, Engine::TextAlignment::Right);
        // A compact row leaves _delta unset, so code that uses it must allow for that.
        view->_delta = Layout::Number("Delta", row, w / 2 - 50, 0, 100, h, "", Style::SmallSize, Style::Claimable, Engine::TextAlignment::Left);
    }
    view->_incrementColor = Style::Claimable;
    view->_decrementColor = Style::Error;
    auto* bar = row->AddComponent<UI::CarParameterPresenter>();
    bar->_normal = Style::Text;
    bar->_incremented = Style::Claimable;
    bar->_decremented = Style::Error;
    for (const char* art : ParameterIcons)
        bar->_icons.push_back(Engine::Assets::Current().LoadSprite(std::string("art/ui/") + art, static_cast<int>(icon)));
    auto* item = row->AddComponent<UI::CarParameterListItemPresenter>();
    item->_presenter = bar;
    item->_nestedPresenters = {Engine::Ref<MvpPresenter>(bar)};
    // The row is a template: ParameterColumn gives it to the list view, and it must not show as a
    // row itself.
    row->SetActive(false);
    return item;
}

} // namespace

Engine::Image* Icon(const char* name, GameObject* parent, float x, float y, float size, const std::string& art)
{
    auto* image = Box(name, parent, x, y, size, size)->AddComponent<Engine::Image>();
    // An empty name leaves the picture unset, to be filled in later.
    if (!art.empty()) image->Sprite = Engine::Assets::Current().LoadSprite("art/ui/" + art, static_cast<int>(size));
    image->PreserveAspect = true;
    image->RaycastTarget = false;
    return image;
}

UI::CarDesignPresenter* CarPicture(const char* name, GameObject* parent, float x, float y, float w, float h, int pictureSize)
{
    auto* presenter = Layout::CarPicture(name, parent, x, y, w, h);
    // On a card the picture lets taps through to the card.
    if (auto* view = presenter->GetGameObject()->GetComponent<UI::CarDesignView>())
        if (auto* image = view->_image.Get()) image->RaycastTarget = false;
    presenter->pictureSize = pictureSize;
    return presenter;
}

// Splits the card into a picture on the left 55% and text on the rest. At 600 by 220 the picture
// is 330 wide, and the text column is centred on x = 165 with a width of 270 less two gaps. Card
// is a presenter type that must offer _nestedPresenters.
template <class Card>
Card* CarCard(GameObject* object, float w, float h, int pictureSize)
{
    auto* view = object->AddComponent<UI::CarDataView>();
    const float pictureWidth = w * 0.55f;
    view->_carDesign = CarPicture("CarPicture", object, -w / 2 + pictureWidth / 2 + Style::Gap, 0, pictureWidth, h - 2 * Style::Gap, pictureSize);
    const float textX = w / 2 - (w - pictureWidth) / 2;
    const float textWidth = w - pictureWidth - 2 * Style::Gap;
    // Font sizes are set for a card 220 high and scale with it: at 110 they are halved. The tier
    // and the power index share the lower line, each taking half the text width.
    view->_title = Layout::Number("CarTitle", object, textX, h / 4, textWidth, h / 3, "", Style::HeadingSize * h / 220);
    view->_tier = Layout::Number("CarTier", object, textX - textWidth / 4, -h / 6, textWidth / 2, h / 3, "", Style::NumberSize * h / 220,
                                 Style::Currency);
    view->_powerIndex = Layout::Number("CarPowerIndex", object, textX + textWidth / 4, -h / 6, textWidth / 2, h / 3, "",
                                       Style::BodySize * h / 220);
    auto* card = object->template AddComponent<Card>();
    card->_nestedPresenters = {Engine::Ref<MvpPresenter>(view->_carDesign.Get())};
    return card;
}

// The template's body lives in this source file, so other files can link only to the card types
// instantiated here; a new type needs its own line.
template UI::CarDataPresenter* CarCard<UI::CarDataPresenter>(GameObject*, float, float, int);
template UI::CurrentCarDataPresenter* CarCard<UI::CurrentCarDataPresenter>(GameObject*, float, float, int);

Korrin::UI::ListItemView* ListRow(GameObject* row, float w, float h)
{
    auto* element = row->AddComponent<Engine::LayoutElement>();
    element->PreferredWidth = w;
    element->PreferredHeight = h;
    auto* button = row->AddComponent<Engine::Button>();
    button->TargetGraphic = Layout::Rounded(row, Style::Raised);
    auto* item = row->AddComponent<Korrin::UI::ListItemView>();
    item->_button = button;
    auto* selected = Layout::Filled("Selected", row);
    Layout::Rounded(selected, Style::Highlight)->RaycastTarget = false;
    selected->SetActive(false);
    item->_selected = selected;
    return item;
}

// Makes the area scroll one way and returns the content object, which is where callers must add
// items. The content grows with its items along the scroll axis, while its other axis follows the
// area.
GameObject* ScrollColumn(GameObject* area, float spacing, bool horizontal)
{
    Layout::Rounded(area, Style::Sunken);
    auto* scroll = area->AddComponent<Engine::ScrollView>();
    scroll->Horizontal = horizontal;
    scroll->Vertical = !horizontal;
    scroll->Movement = Engine::ScrollView::MovementType::Clamped;
    auto* content = GameObject::Create("Content", area);
    auto* rect = content->AddComponent<Engine::RectTransform>();
    // A vertical list is stretched across the top edge with its pivot there, so it grows
    // downwards; a horizontal one is stretched along the left edge and grows to the right. The
    // zero SizeDelta makes the stretched axis exactly as large as the area.
    rect->AnchorMin = horizontal ? Engine::Vector2{0, 0} : Engine::Vector2{0, 1};
    rect->AnchorMax = horizontal ? Engine::Vector2{0, 1} : Engine::Vector2{1, 1};
    rect->Pivot = horizontal ? Engine::Vector2{0, 0.5f} : Engine::Vector2{0.5f, 1};
    rect->SizeDelta = {0, 0};
    auto* fitter = content->AddComponent<Engine::ContentSizeFitter>();
    if (horizontal) {
        auto* row = content->AddComponent<Engine::HorizontalLayoutGroup>();
        row->Spacing = spacing;
        row->Padding = {Style::Gap, Style::Gap, Style::Gap, Style::Gap};
        row->ChildControlWidth = row->ChildControlHeight = false;
        row->ChildForceExpandWidth = row->ChildForceExpandHeight = false;
        row->Alignment = Engine::ChildAlignment::MiddleLeft;
        fitter->HorizontalFit = Engine::ContentSizeFitter::FitMode::PreferredSize;
    } else {
        auto* column = content->AddComponent<Engine::VerticalLayoutGroup>();
        column->Spacing = spacing;
        column->Padding = {Style::Gap, Style::Gap, Style::Gap, Style::Gap};
        column->ChildControlWidth = column->ChildControlHeight = false;
        column->ChildForceExpandWidth = column->ChildForceExpandHeight = false;
        column->Alignment = Engine::ChildAlignment::UpperCenter;
        // Only the scroll axis is fitted; fitting the width too would work against the stretched
        // anchors.
        fitter->VerticalFit = Engine::ContentSizeFitter::FitMode::PreferredSize;
    }
    scroll->Content = rect;
    return content;
}

// Turns an existing object into a price button. Three presenters are chained: the price holds the
// item with its amount, and the item holds the entity that names the currency. Each inner one is
// listed in its parent's _nestedPresenters, which is why they are created from the inside out.
UI::Shop::PricePresenter* PriceButton(GameObject* object)
{
    Layout::MakeButton(object, "", Layout::ButtonKind::Currency);
    auto* label = object->Find("Label")->GetComponent<Engine::TextLabel>();
    label->Color = Style::FieldText;
    // SizeDelta is the real width only while the anchors are not stretched, so the object needs a
    // fixed size beforehand. At 300 wide the amount moves to x = -60 and the currency label covers
    // 0 to 150.
    const float w = object->GetComponent<Engine::RectTransform>()->SizeDelta.x;
    label->GetGameObject()->GetComponent<Engine::RectTransform>()->AnchoredPosition = {-w / 5, 0};
    auto* currency = Label("Currency", object, w / 4, 0, w / 2, 44, "", Style::SmallSize, Style::FieldText, Engine::TextAlignment::Left);
    auto* entityView = currency->GetGameObject()->AddComponent<Korrin::RPG::UI::ItemEntityView>();
    entityView->_title = currency->GetGameObject()->AddComponent<Engine::LocalizedText>();
    auto* entity = currency->GetGameObject()->AddComponent<Korrin::RPG::UI::ItemEntityPresenter>();
    auto* view = object->AddComponent<UI::Shop::PriceView>();
    auto* item = object->AddComponent<Korrin::RPG::UI::ItemPresenter>();
    auto* itemView = object->AddComponent<Korrin::RPG::UI::ItemView>();
    itemView->_amount = label;
    itemView->_itemEntityPresenter = entity;
    item->_nestedPresenters = {Engine::Ref<MvpPresenter>(entity)};
    view->_itemPresenter = item;
    view->_amountStateColorFill = object->GetComponent<Engine::Image>();
    view->_normal = Style::Currency;
    view->_missing = Style::Locked;
    auto* price = object->AddComponent<UI::Shop::PricePresenter>();
    price->_nestedPresenters = {Engine::Ref<MvpPresenter>(item)};
    return price;
}

// A part or colour tile: swatch or picture, outline, lock and selection frame.
UI::CarDesignPartDataListItemPresenter* PartTile(GameObject* parent, float tile, const ZorvaneDatabase* cars)
{
    auto* row = Box("PartTile", parent, 0, 0, tile, tile);
    ListRow(row, tile, tile);
    auto* view = row->AddComponent<UI::PartThumbnailView>();
    // Pictures made here start disabled because they have no sprite yet; only the frame, which
    // needs just a colour, is enabled straight away.
    auto image = [&](const char* name, float size) {
        auto* i = Box(name, row, 0, 0, size, size)->AddComponent<Engine::Image>();
        i->PreserveAspect = true;
        i->RaycastTarget = false;
        i->SetEnabled(false);
        return i;
    };
    // On a 160 tile the frame is 140, which leaves a rim of 10 units where ListRow's highlight can
    // show around it; the graphics are 132 and sit inside the frame.
    view->_selectedImage = image("Frame", tile - 20);
    view->_selectedImage->Color = Style::Sunken;
    view->_selectedImage->SetEnabled(true);
    view->_graphicsColor = image("Graphics", tile - 28);
    view->_graphicsOutline = image("Outline", tile - 28);
    // Lower right corner: on a 160 tile the centre is (56, -56), so the 40-unit icon ends 4 units
    // from both edges.
    view->_lock = Icon("Lock", row, tile / 2 - 24, -tile / 2 + 24, 40, "lock")->GetGameObject();
    view->_lock->SetActive(false);
    auto* thumbnail = row->AddComponent<UI::PartThumbnailPresenter>();
    // Without a database the tile is still built, but its palettes are not set.
    if (cars) {
        thumbnail->_colorPalette = cars->Art.ColorPalette;
        thumbnail->_neonColorPalette = cars->Art.NeonColorPalette;
    }
    auto* item = row->AddComponent<UI::CarDesignPartDataListItemPresenter>();
    item->_presenter = thumbnail;
    item->_nestedPresenters = {Engine::Ref<MvpPresenter>(thumbnail)};
    row->SetActive(false);
    return item;
}

namespace {

UI::CarParameterListPresenter* ParameterColumn(GameObject* root, float w, bool compact)
{
    auto* content = Layout::Filled("Content", root);
    auto* column = content->AddComponent<Engine::VerticalLayoutGroup>();
    column->Spacing = compact ? 2 : 4;
    column->ChildControlWidth = column->ChildControlHeight = false;
    column->ChildForceExpandWidth = column->ChildForceExpandHeight = false;
    auto* view = root->AddComponent<UI::CarParameterListView>();
    view->_layoutGroup = column;
    // The template hangs from the root and not from the content, so the layout group has no extra
    // child to place.
    view->_itemTemplate = ParameterRow(root, w, compact);
    view->_itemsParent = content;
    auto* list = root->AddComponent<UI::CarParameterListPresenter>();
    list->_interactions = Korrin::UI::Interations::None;
    return list;
}

} // namespace

UI::CarParameterListPresenter* ParameterList(GameObject* parent, float x, float y, float w)
{
    // Four rows and three gaps of 4, which is 4 * 52 + 12 = 220. The gap must match the spacing
    // ParameterColumn sets for full rows.
    const float h = 4 * ParameterRowHeight + 3 * 4;
    auto* root = Box("Parameters", parent, x, y, w, h);
    // The names stand outside the list, from 210 to 10 units left of it, so the caller has to
    // leave that room.
    auto* names = Box("Names", parent, x - w / 2 - 110, y, 200, h);
    // With h = 220 the names sit at 84, 28, -28 and -84, the middles of the four rows.
    for (int i = 0; i < 4; ++i)
        Label(ParameterNames[i], names, 0, h / 2 - ParameterRowHeight / 2 - static_cast<float>(i) * (ParameterRowHeight + 4), 200,
              ParameterRowHeight, ParameterNames[i], Style::SmallSize, Style::DimText, Engine::TextAlignment::Right);
    return ParameterColumn(root, w, false);
}

UI::CarParameterListPresenter* CompactParameterList(GameObject* parent, float x, float y, float w)
{
    return ParameterColumn(Box("Parameters", parent, x, y, w, CompactParameterListHeight), w, true);
}

UI::CarTierPresenter* TierBadge(Engine::GameObject* parent, float x, float y, float size)
{
    auto* badge = Layout::Box("Tier", parent, x, y, size, size);
    auto* view = badge->AddComponent<UI::CarTierView>();
    // All six pictures are stacked in the same place and added to Tiers in this order, so D has
    // index 0 and X index 5. Reordering the letters changes which picture an index gives.
    for (const char* tier : {"D", "C", "B", "A", "S", "X"}) {
        auto* object = Layout::Box(tier, badge, 0, 0, size, size);
        auto* image = object->AddComponent<Engine::Image>();
        image->RaycastTarget = false;
        image->PreserveAspect = true;
        image->Sprite = Engine::Assets::Current().LoadSprite(std::string("art/ui/tiers/") + tier, static_cast<int>(size));
        view->Tiers.emplace_back(object);
    }
    return badge->AddComponent<UI::CarTierPresenter>();
}

} // namespace DragRacing::Scenes::CarWidgets
