/*
 * Turns the presenter's calls into changes on the window's scene objects. Two setters share the
 * choice of what is visible: SetParams switches between the car block and the parts block, and
 * SetParts picks one of two lists, colours or thumbnails. The click subscription lives from
 * Initialize to Deinitialize and passes button presses on through OnBuyClicked.
 */
#include "game/UI/Shop/CarPackDetailView.h"

namespace DragRacing::UI::Shop {

namespace {

void SetShown(Engine::GameObject* object, bool shown)
{
    if (object) object->SetActive(shown);
}

// Shown and hidden as a view: showing one builds its rows.
void ShowList(CarDesignPartDataListPresenter* list, bool shown)
{
    if (!list) return;
    if (auto* view = list->GetGameObject()->GetComponent<Korrin::Architecture::MVP::View>())
        view->SetActive(shown);
    else
        SetShown(list->GetGameObject(), shown);
}

} // namespace

void CarPackDetailView::Initialize()
{
    View::Initialize();
    if (auto* button = _buyButton.Get()) _click = button->OnClick.SubscribeScoped([this] { OnBuyClicked.Raise(); });
}

void CarPackDetailView::Deinitialize()
{
    _click = {};
    View::Deinitialize();
}

void CarPackDetailView::SetPack(const PackPtr& pack)
{
    if (auto* card = _packPresenter.Get()) card->SetData(pack);
    if (auto* title = _title.Get()) title->Text = pack ? pack->Title : std::string();
}

void CarPackDetailView::SetParts(std::shared_ptr<Korrin::UI::ListDataModel<PartPtr>> parts)
{
    ShowList(_partsListPresenter.Get(), false);
    ShowList(_colorListPresenter.Get(), false);
    // Both lists are hidden by now, so a null model, no items or a null first part leaves neither
    // showing.
    if (!parts || parts->Items.empty() || !parts->Items.front()->Data) return;
    const auto& first = *parts->Items.front()->Data;
    // The first part alone picks the list for the whole pack.
    auto* list = (first.IsColor || first.IsNeonColor ? _colorListPresenter : _partsListPresenter).Get();
    if (!list) return;
    // Bound while the list is still hidden, so the rows built on showing come from this model.
    list->SetItems(std::move(parts));
    ShowList(list, true);
}

void CarPackDetailView::SetParams(std::shared_ptr<Korrin::UI::ListDataModel<Cars::CarParameter>> parameters)
{
    // A model without items counts as no car, so the parts block shows.
    const bool car = parameters && !parameters->Items.empty();
    SetShown(_carInfoParent.Get(), car);
    SetShown(_partsParent.Get(), !car);
    auto* list = _parametersPresenter.Get();
    if (!list) return;
    SetShown(list->GetGameObject(), parameters != nullptr);
    if (parameters) list->SetItems(std::move(parameters));
}

void CarPackDetailView::SetGetInfo(const std::string& text)
{
    if (auto* label = _getInfo.Get()) label->Text = text;
}

void CarPackDetailView::SetBuy(bool show, const std::optional<Cars::CarPackData::PriceList>& prices)
{
    SetShown(_buyParent.Get(), show);
    // With show true, 2 prices and 3 presenters, count is 2: the first two are filled and shown
    // and the third is hidden.
    const size_t count = show && prices ? prices->size() : 0;
    for (size_t i = 0; i < _pricePresenters.size(); ++i)
        if (auto* price = _pricePresenters[i].Get()) {
            if (i < count) price->SetData((*prices)[i]);
            price->GetGameObject()->SetActive(i < count);
        }
}

} // namespace DragRacing::UI::Shop
