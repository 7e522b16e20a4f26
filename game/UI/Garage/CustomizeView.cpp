/*
 * Passes the customisation window's data and visibility flags on to scene objects; the pack is the
 * one piece of data it keeps. Lists go through Give and visibility through SetShown, and both skip
 * an empty reference, so a scene without some widget still works. Content and visibility are
 * separate calls: filling a list or the pack panel does not show it, and hiding a panel does not
 * clear it.
 */
#include "game/UI/Garage/CustomizeView.h"

namespace DragRacing::UI {

namespace {

void SetShown(const Engine::Ref<Engine::GameObject>& object, bool show)
{
    if (auto* o = object.Get()) o->SetActive(show);
}

template <class List, class Model>
void Give(const Engine::Ref<List>& list, Model model)
{
    if (auto* l = list.Get()) l->SetItems(std::move(model));
}

} // namespace

void CustomizeView::SetCarData(std::shared_ptr<Cars::CarData> carData)
{
    if (auto* card = _carData.Get()) card->SetData(std::move(carData));
}

void CustomizeView::SetPanelState(CustomizePanelState state)
{
    // Everything is hidden before one panel is shown, so an object listed under two states still
    // ends up active. A state past the end of the vector, such as index 4 with four panels, leaves
    // them all hidden.
    for (const auto& panel : _panels) SetShown(panel, false);
    const auto index = static_cast<std::size_t>(state);
    if (index < _panels.size()) SetShown(_panels[index], true);
}

void CustomizeView::SetParts(std::shared_ptr<PartList> parts) { Give(_parts, std::move(parts)); }
void CustomizeView::SetColors(std::shared_ptr<PartList> colors) { Give(_colors, std::move(colors)); }
void CustomizeView::SetNeonColors(std::shared_ptr<PartList> colors) { Give(_neonColors, std::move(colors)); }
void CustomizeView::SetDecals(std::shared_ptr<PartList> decals) { Give(_decals, std::move(decals)); }

void CustomizeView::SetSuspensions(std::shared_ptr<Korrin::UI::ListDataModel<SuspensionHeight>> heights)
{
    Give(_suspensions, std::move(heights));
}

void CustomizeView::SetWindowTransparencies(std::shared_ptr<Korrin::UI::ListDataModel<WindowTransparency>> tints)
{
    Give(_windowTransparencies, std::move(tints));
}

void CustomizeView::SetPaintTabPanelShowState(bool show)
{
    for (const auto& tab : _paintTabs) SetShown(tab, show);
}

void CustomizeView::SetPartColorPanelShowState(bool show) { SetShown(_partColorPanel, show); }

void CustomizeView::SetPackInfoData(std::shared_ptr<Cars::CarPackData> pack)
{
    // Stored before the null check, so ShownPack returns null after a null pack even though the
    // labels are left as they were.
    _pack = std::move(pack);
    if (!_pack) return;
    if (auto* title = _packTitle.Get()) title->Text = _pack->Title;
    // Only the first price is shown. The emptiness test has to come first, because front() on an
    // empty vector is undefined.
    if (auto* price = _packPrice.Get(); price && !_pack->PaymentData.Prices.empty()) price->SetData(_pack->PaymentData.Prices.front());
}

void CustomizeView::SetPackInfoShowState(bool show) { SetShown(_packInfo, show); }
void CustomizeView::SetSymetryPanelShowState(bool show) { SetShown(_symetryPanel, show); }
void CustomizeView::SetWindowTransparencyPanel(bool show) { SetShown(_windowTransparencyPanel, show); }

} // namespace DragRacing::UI
