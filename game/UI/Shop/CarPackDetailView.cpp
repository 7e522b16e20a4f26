#include "game/UI/Shop/CarPackDetailView.h"


namespace DragRacing::UI::Shop {

namespace {

void SetShown(Engine::GameObject* object, bool shown)
{
    if (object) object->SetActive(shown);
}

// Fills the tiles pairwise; the tiles past the list are hidden.
void FillTiles(const std::vector<Engine::Ref<CarPartPresenter>>& tiles, const Korrin::UI::ListDataModel<ICarPackDetailView::PartPtr>& parts)
{
    for (size_t i = 0; i < tiles.size(); ++i) {
        auto* tile = tiles[i].Get();
        if (!tile) continue;
        const bool used = i < parts.Items.size() && parts.Items[i]->Data;
        tile->GetGameObject()->SetActive(used);
        tile->SetData(used ? parts.Items[i]->Data : nullptr);
    }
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
    SetShown(_partsListPresenter.Get(), false);
    SetShown(_colorListPresenter.Get(), false);
    if (!parts || parts->Items.empty() || !parts->Items.front()->Data) return;
    const auto& first = *parts->Items.front()->Data;
    const bool colours = first.IsColor || first.IsNeonColor;
    FillTiles(colours ? _colorTiles : _partTiles, *parts);
    SetShown((colours ? _colorListPresenter : _partsListPresenter).Get(), true);
}

void CarPackDetailView::SetParams(std::shared_ptr<Korrin::UI::ListDataModel<Cars::CarParameter>> parameters)
{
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
    const size_t count = show && prices ? prices->size() : 0;
    for (size_t i = 0; i < _pricePresenters.size(); ++i)
        if (auto* price = _pricePresenters[i].Get()) {
            if (i < count) price->SetData((*prices)[i]);
            price->GetGameObject()->SetActive(i < count);
        }
}

} // namespace DragRacing::UI::Shop
