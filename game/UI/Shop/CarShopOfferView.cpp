/*
 * Renders what the offer card's presenter hands over and turns button clicks into OnBuyClicked,
 * with the button's index, and OnOpenPacksClicked. Prices, thumbnails, state objects and buy
 * buttons are arrays filled by the scene and matched to the data by index: surplus entries are
 * hidden, and data beyond the end of an array is not shown. Cloning copies the scene references
 * first and remaps them in a second step.
 */
#include "game/UI/Shop/CarShopOfferView.h"

#include "framework/Architecture/AppServiceLocator.h"
#include "game/Cars/CarEntity.h"
#include "game/Cars/CarsService.h"

namespace DragRacing::UI::Shop {

namespace {

// Maps each entry in place, keeping order and size, since the position of an entry decides which
// price, pack or state it stands for.
template <class T>
void Remap(std::vector<Engine::Ref<T>>& refs, const Engine::CloneMap& map)
{
    for (auto& ref : refs) ref = map.Map(ref);
}

void SetShown(Engine::GameObject* object, bool shown)
{
    if (object) object->SetActive(shown);
}

} // namespace

void CarShopOfferView::Initialize()
{
    View::Initialize();
    // Cleared before subscribing, so that a repeated Initialize does not leave a button raising
    // its event twice.
    _clicks.clear();
    // The position is captured by value and ends up as the price index in the presenter's Buy: the
    // second button raises 1. Empty entries are skipped without shifting the indices after them.
    for (size_t i = 0; i < _buyButtons.size(); ++i)
        if (auto* button = _buyButtons[i].Get())
            _clicks.push_back(button->OnClick.SubscribeScoped([this, i] { OnBuyClicked.Raise(static_cast<std::int32_t>(i)); }));
    if (auto* button = _openPacksButton.Get()) _clicks.push_back(button->OnClick.SubscribeScoped([this] { OnOpenPacksClicked.Raise(); }));
}

void CarShopOfferView::Deinitialize()
{
    _clicks.clear();
    View::Deinitialize();
}

void CarShopOfferView::SetPack(const PackPtr& pack)
{
    if (auto* title = _title.Get()) title->Text = pack ? pack->Title : std::string();
    if (auto* card = _packCard.Get()) card->SetData(pack);
    auto* car = _carPackPresenter.Get();
    if (!car) return;
    // With no pack, an expired car or no cars service, shown ends up null; the car card is then
    // given null and hidden.
    auto entity = pack ? pack->CarEntity.lock() : nullptr;
    auto cars = Korrin::Architecture::AppServiceLocator::Instance().Get<Cars::CarsService>(
        Korrin::Architecture::ServiceLocatorScope::Application);
    // The card shows the car as a new owner gets it.
    auto shown = entity && cars ? cars->CreareCarData(entity->ID()) : nullptr;
    car->SetData(shown);
    SetShown(car->GetGameObject(), shown != nullptr);
}

void CarShopOfferView::SetParams(const std::optional<std::vector<Cars::CarParameter>>& parameters)
{
    auto* list = _parametersPresenter.Get();
    if (!list) return;
    // Without parameters the old items stay in the list, which is merely hidden below.
    if (parameters)
        list->SetItems(std::make_shared<Korrin::UI::ListDataModel<Cars::CarParameter>>(*parameters, std::vector<Cars::CarParameter>{}));
    // A card is a list row, never shown as a view itself: its list is shown here, which builds the bars.
    if (auto* bars = list->GetGameObject()->GetComponent<Korrin::Architecture::MVP::View>())
        bars->SetActive(parameters.has_value());
    else
        SetShown(list->GetGameObject(), parameters.has_value());
}

void CarShopOfferView::SetExpansionPacks(const std::vector<PackPtr>& packs)
{
    SetShown(_packsParent.Get(), !packs.empty());
    for (size_t i = 0; i < _expansionPackThumbnails.size(); ++i)
        if (auto* thumbnail = _expansionPackThumbnails[i].Get()) {
            // A null pack hides its own thumbnail without moving the others: with a null at index
            // 1 of three packs, thumbnails 0 and 2 are shown.
            const bool used = i < packs.size() && packs[i];
            if (used) thumbnail->SetData(packs[i]);
            thumbnail->GetGameObject()->SetActive(used);
        }
}

void CarShopOfferView::SetPackState(Cars::CarPackState state)
{
    // The enum value is the index, so the order of _packStates must follow CarPackState. A value
    // past the end hides all the state objects.
    for (size_t i = 0; i < _packStates.size(); ++i) SetShown(_packStates[i].Get(), static_cast<size_t>(state) == i);
}

void CarShopOfferView::SetPrices(const std::optional<Cars::CarPackData::PriceList>& prices)
{
    const size_t count = prices ? prices->size() : 0;
    for (size_t i = 0; i < _prices.size(); ++i)
        if (auto* price = _prices[i].Get()) {
            if (i < count) price->SetData((*prices)[i]);
            price->GetGameObject()->SetActive(i < count);
        }
    // The first button stays even when there are no prices: a count of 0 gives max(0, 1) = 1, so
    // button 0 is active, while a count of 3 keeps buttons 0 to 2.
    for (size_t i = 0; i < _buyButtons.size(); ++i)
        if (auto* button = _buyButtons[i].Get()) button->GetGameObject()->SetActive(i < std::max<size_t>(count, 1));
}

Engine::Component* CarShopOfferView::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<CarShopOfferView>();
    CopyViewTo(*copy);
    // These still refer to the source card's objects until RemapAfterClone runs. A new scene
    // reference has to be added in both methods, or the clone would lack it or drive the
    // original's object.
    copy->_carPackPresenter = _carPackPresenter;
    copy->_packCard = _packCard;
    copy->_title = _title;
    copy->_parametersPresenter = _parametersPresenter;
    copy->_packsParent = _packsParent;
    copy->_expansionPackThumbnails = _expansionPackThumbnails;
    copy->_packStates = _packStates;
    copy->_prices = _prices;
    copy->_buyButtons = _buyButtons;
    copy->_openPacksButton = _openPacksButton;
    return copy;
}

void CarShopOfferView::RemapAfterClone(const Engine::CloneMap& map)
{
    View::RemapAfterClone(map);
    _carPackPresenter = map.Map(_carPackPresenter);
    _packCard = map.Map(_packCard);
    _title = map.Map(_title);
    _parametersPresenter = map.Map(_parametersPresenter);
    _packsParent = map.Map(_packsParent);
    Remap(_expansionPackThumbnails, map);
    Remap(_packStates, map);
    Remap(_prices, map);
    Remap(_buyButtons, map);
    _openPacksButton = map.Map(_openPacksButton);
}

} // namespace DragRacing::UI::Shop
