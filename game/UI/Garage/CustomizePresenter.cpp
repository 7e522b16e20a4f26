/*
 * Runs the customisation window on two car objects, the selected car and a preview copy handed to
 * the view. SetLayer builds a new parts list for a layer and selects the car's current part; a
 * selection then reaches one of the Picked handlers, which change the preview and pass the pick to
 * TryApplyDesignToSource for the real car. _layerID, _partID and _colorID carry the choice from
 * panel to panel. Going back to the Layers panel rebuilds the preview from the real car, so picks
 * that were held back vanish.
 */
#include "game/UI/Garage/CustomizePresenter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/Saves/SaveSystem.h"
#include "game/Analytics/AnalyticsService.h"
#include "game/Cars/CarEntity.h"
#include "game/Users/IUsersService.h"

namespace DragRacing::UI {

using Cars::CarDesignLayers;
using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;

namespace {

// Entry i equals i / 4, which lets SetSelectedCarData turn a height back into a row index by
// multiplying by 4.
constexpr float HeightRatios[] = {0, 0.25f, 0.5f, 0.75f, 1};

// The preview copy: the same model and slot, each design copied (slot renumbered to its
// index), the upgrade levels of a new car.
std::shared_ptr<Cars::CarData> PreviewOf(const Cars::CarData& car)
{
    auto copy = std::make_shared<Cars::CarData>();
    copy->CarEntity = car.CarEntity;
    copy->CarDesigns = std::make_shared<std::vector<std::shared_ptr<Cars::CarDesign>>>();
    if (car.CarDesigns)
        for (std::size_t i = 0; i < car.CarDesigns->size(); ++i) {
            auto design = std::make_shared<Cars::CarDesign>();
            design->DesignSlot = static_cast<std::int32_t>(i);
            // A null source design still gets an entry with default values, so the copy's indexes
            // keep matching the slots.
            if (const auto& source = (*car.CarDesigns)[i]) {
                design->SuspensionHeight = source->SuspensionHeight;
                design->WindowTransparency = source->WindowTransparency;
                // The dictionary itself is copied; sharing the pointer would let a preview pick
                // change the real car.
                if (source->Parts) design->Parts = std::make_shared<Cars::CarPartDictionary>(*source->Parts);
            }
            copy->CarDesigns->push_back(design);
        }
    copy->SetSelectedDesignSlot(car.SelectedDesignSlot());
    return copy;
}

// True for an index that can be read from the layer's parts. The negative test must come before
// the cast, which would turn -1 into a huge number; a null layer fails at once.
bool Inside(std::int32_t index, const Cars::CarDesignLayer* layer)
{
    return layer && index >= 0 && static_cast<std::size_t>(index) < layer->Parts.size();
}

} // namespace

void CustomizePresenter::Initialize()
{
    WindowPresenter::Initialize();
    auto& locator = AppServiceLocator::Instance();
    _shopService = locator.Get<Cars::CarsShopService>(ServiceLocatorScope::Application);
    _garageService = locator.Get<Services::GarageService>(ServiceLocatorScope::Application);
    if (_shopService)
        _services += _shopService->OnPurchased.SubscribeScoped([this](const Cars::CarsShopService::PackPtr& pack) { ShopService_OnPurchased(pack); });
    if (_garageService)
        _services += _garageService->OnSelectedCarChanged.SubscribeScoped(
            [this](const Services::GarageService::CarPtr& car) { SetSelectedCarData(car); });

    // The height and tint lists are built once here and used without a null check in
    // SetSelectedCarData, so they must exist before a car is set.
    std::vector<SuspensionHeight> heights;
    for (float ratio : HeightRatios) heights.push_back(SuspensionHeight{ratio});
    _suspensionsDataModel = std::make_shared<Korrin::UI::ListDataModel<SuspensionHeight>>(std::move(heights));
    _lists += _suspensionsDataModel->OnItemSelectedStateChanged.SubscribeScoped([this](std::int32_t, const SuspensionHeight& height, bool selected) {
        if (selected) HeightPicked(height);
    });
    std::vector<WindowTransparency> tints{WindowTransparency{0}, WindowTransparency{1}, WindowTransparency{2}};
    // Tint 0 is chosen before the handler is attached, so this first choice is not written to a
    // car.
    _windowsTransparencyDataModel = std::make_shared<Korrin::UI::ListDataModel<WindowTransparency>>(
        std::move(tints), std::vector<WindowTransparency>{WindowTransparency{0}});
    _lists += _windowsTransparencyDataModel->OnItemSelectedStateChanged.SubscribeScoped([this](std::int32_t, const WindowTransparency& tint, bool selected) {
        if (selected) TintPicked(tint);
    });
    if (ICustomizeView* view = View()) {
        view->SetSuspensions(_suspensionsDataModel);
        view->SetWindowTransparencies(_windowsTransparencyDataModel);
    }
}

void CustomizePresenter::Deinitialize()
{
    // The handlers capture this, so all of them are dropped before the base class takes the window
    // down.
    _services.Clear();
    _slotChanged.Reset();
    _lists.Clear();
    _partSelection.Reset();
    _colorSelection.Reset();
    _neonSelection.Reset();
    _decalSelection.Reset();
    WindowPresenter::Deinitialize();
}

void CustomizePresenter::OnStart()
{
    if (_garageService) SetSelectedCarData(_garageService->SelectedCar());
}

void CustomizePresenter::ViewShowed()
{
    // A window shown before its first start frame rebuilds for the garage's car.
    SetSelectedCarData(_selectedCardata || !_garageService ? _selectedCardata : _garageService->SelectedCar());
    // Cleared after the rebuild, because reselecting the height and tint runs their handlers, and
    // those set the flag although the player changed nothing.
    _anyChanges = false;
}

void CustomizePresenter::ViewHidden()
{
    // The custom data is sent once per visit instead of once per pick, and not at all when nothing
    // was flagged.
    if (!_anyChanges) return;
    if (auto users = AppServiceLocator::Instance().Get<Users::IUsersService>(ServiceLocatorScope::Application))
        users->TryUpdateCustomDataAsync(std::stop_token());
    _anyChanges = false;
}

void CustomizePresenter::SetState(CustomizePanelState state)
{
    _panelState = state;
    ICustomizeView* view = View();
    if (view) view->SetPanelState(state);
    // The other states just switch the panel; Layers goes on to hide the pack info and rebuild the
    // preview.
    if (state != CustomizePanelState::Layers) return;
    if (view) view->SetPackInfoShowState(false);
    SetSelectedCarData(_selectedCardata);
}

bool CustomizePresenter::IsSymetryLayer(CarDesignLayers layerID)
{
    return layerID == CarDesignLayers::front_rims || layerID == CarDesignLayers::front_tires || layerID == CarDesignLayers::rear_rims ||
           layerID == CarDesignLayers::rear_tires;
}

// Pairs front with rear in both directions. A layer without a partner comes back unchanged, so
// PartPicked tests IsSymetryLayer first to avoid applying the same pick twice.
CarDesignLayers CustomizePresenter::GetSymetrycalLayer(CarDesignLayers layerID)
{
    switch (layerID) {
    case CarDesignLayers::front_rims: return CarDesignLayers::rear_rims;
    case CarDesignLayers::rear_rims: return CarDesignLayers::front_rims;
    case CarDesignLayers::front_tires: return CarDesignLayers::rear_tires;
    case CarDesignLayers::rear_tires: return CarDesignLayers::front_tires;
    default: return layerID;
    }
}

void CustomizePresenter::SetSelectedCarData(std::shared_ptr<Cars::CarData> carData)
{
    // 1. A rebuild forgets the locks and the pending pick.
    _isLockedColor = _islockedPart = false;
    _cachedDesignToApply.reset();
    // 2. Follow this car's slot changes.
    _slotChanged.Reset();
    _selectedCardata = std::move(carData);
    if (!_selectedCardata) return;
    // A slot change leads back here through SetState, so the preview and both lists are rebuilt
    // for the newly chosen design.
    _slotChanged = _selectedCardata->OnSelectedDesignSlotChanged.SubscribeScoped([this](std::int32_t) { SetState(CustomizePanelState::Layers); });
    // 3. The preview.
    _customizeCarData = PreviewOf(*_selectedCardata);
    if (ICustomizeView* view = View()) view->SetCarData(_customizeCarData);
    // 4. Height and tint: selecting writes them back to the real car.
    auto design = _customizeCarData->GetCurrendDesign();
    float height = design ? design->SuspensionHeight : SuspensionHeight::DEFAULT;
    // Replaced before the clamp, since NaN would pass through it and its conversion to an integer
    // is undefined.
    if (!std::isfinite(height)) height = SuspensionHeight::DEFAULT;
    // The handlers behind these two lists write to _selectedCardata and _customizeCarData, so both
    // must already belong to the new car; otherwise the previous car would receive these values.
    _suspensionsDataModel->DeselectFirstSelectedItem();
    // Heights between two steps go down to the lower one: 0.6 * 4 = 2.4 gives row 2, which is 0.5,
    // while 1.0 gives row 4, the last.
    _suspensionsDataModel->SetSelectedState(static_cast<std::int32_t>(std::trunc(std::clamp(height, 0.0f, 1.0f) * 4)), true);
    _windowsTransparencyDataModel->DeselectFirstSelectedItem();
    // The tint ID serves as the row index, which works because the list holds 0, 1 and 2 in that
    // order.
    _windowsTransparencyDataModel->SetSelectedState(design ? design->WindowTransparency : 0, true);
}

// The car model's own layer wins over the shared one, and null means neither has it. The caller
// does not own the result.
const Cars::CarDesignLayer* CustomizePresenter::FindLayer(CarDesignLayers layerID) const
{
    const auto& own = _selectedCardata && _selectedCardata->CarEntity ? _selectedCardata->CarEntity->CarDesignData : nullptr;
    if (own)
        if (const auto* layer = own->GetLayer(layerID)) return layer;
    return _shared ? _shared->GetLayer(layerID) : nullptr;
}

// The chosen part goes in through the constructor, before the caller subscribes, so it does not
// run a Picked handler. A null layer gives an empty list, and -1 a list with no choice.
std::shared_ptr<CustomizePresenter::PartList> CustomizePresenter::NewPartList(const Cars::CarDesignLayer* layer, std::int32_t selected)
{
    std::vector<std::shared_ptr<Cars::CarDesignPartData>> parts;
    if (layer) parts = layer->Parts;
    std::vector<std::shared_ptr<Cars::CarDesignPartData>> chosen;
    // An index outside the list selects nothing.
    if (selected >= 0 && static_cast<std::size_t>(selected) < parts.size()) chosen.push_back(parts[static_cast<std::size_t>(selected)]);
    return std::make_shared<PartList>(std::move(parts), chosen);
}

// The order matters. The new list must be subscribed before the current part is selected, because
// that selection is meant to run PartPicked, and the panel opens afterwards because its colour
// list starts from the _colorID read here.
void CustomizePresenter::SetLayer(CarDesignLayers layerID)
{
    // 1-2. The layer and a fresh parts list.
    _layerID = layerID;
    _layer = FindLayer(layerID);
    _partSelection.Reset();
    // The replaced list stays alive in its own slot until the next replacement: 0 for parts, 1 for
    // colours, 2 for neon, 3 for decals.
    _retired[0] = std::move(_partsDataModel);
    _partsDataModel = NewPartList(_layer, -1);
    _partSelection = _partsDataModel->OnItemSelectedStateChanged.SubscribeScoped(
        [this](std::int32_t index, const std::shared_ptr<Cars::CarDesignPartData>& part, bool selected) {
            if (selected) PartPicked(index, part);
        });
    ICustomizeView* view = View();
    if (view) view->SetParts(_partsDataModel);
    // 3. The car's current part, selected (which runs the part handler).
    auto design = _customizeCarData ? _customizeCarData->GetCurrendDesign() : nullptr;
    if (_layer && design && design->Parts) {
        auto entry = design->Parts->find(layerID);
        if (entry != design->Parts->end() && Inside(entry->second.ID, _layer)) {
            // Both IDs are set before the selection because PartPicked combines the part with
            // _colorID; a colour left from another layer would otherwise be written with it.
            _partID = entry->second.ID;
            _colorID = entry->second.ColorID;
            _partsDataModel->SetSelectedState(_partID, true);
        }
    }
    // 4. The panel for the layer.
    if (view) view->SetWindowTransparencyPanel(false);
    // Windows, body and neon skip the parts panel and open a colour list directly; a colour picked
    // there is stored with part 0.
    if (layerID == CarDesignLayers::windows) {
        OpenColorsPanel();
        if (view) view->SetPaintTabPanelShowState(false);
        if (view) view->SetWindowTransparencyPanel(true);
    } else if (layerID == CarDesignLayers::body) {
        OpenColorsPanel();
        if (view) view->SetPaintTabPanelShowState(true);
    } else if (layerID == CarDesignLayers::neon) {
        OpenNeonColorsPanel();
        if (view) view->SetPaintTabPanelShowState(false);
    } else {
        SetState(CustomizePanelState::Parts);
        if (view) view->SetPaintTabPanelShowState(false);
    }
    // 5-6. Symmetry for the wheels; the pack of the chosen part.
    if (view) view->SetSymetryPanelShowState(IsSymetryLayer(layerID));
    // _partID can still hold a value from a layer with more parts, so it is checked before it is
    // used as an index.
    TryShowPackInfo(Inside(_partID, _layer) ? _layer->Parts[static_cast<std::size_t>(_partID)] : nullptr);
}

// The current colour is marked before the handler is attached, so opening the panel does not count
// as a pick. Without a shared colours layer the panel still opens, but no new list is built.
void CustomizePresenter::OpenColorsPanel()
{
    if (const auto* colors = _shared ? _shared->GetLayer(CarDesignLayers::colors) : nullptr) {
        _colorSelection.Reset();
        _retired[1] = std::move(_colorsDataModel);
        _colorsDataModel = NewPartList(colors, _colorID);
        _colorSelection = _colorsDataModel->OnItemSelectedStateChanged.SubscribeScoped(
            [this](std::int32_t index, const std::shared_ptr<Cars::CarDesignPartData>& color, bool selected) {
                if (selected) ColorPicked(index, color);
            });
        if (ICustomizeView* view = View()) view->SetColors(_colorsDataModel);
    }
    SetState(CustomizePanelState::Colors);
}

void CustomizePresenter::OpenNeonColorsPanel()
{
    if (const auto* neon = _shared ? _shared->GetLayer(CarDesignLayers::neon) : nullptr) {
        // A colour index from another layer may be too large here: with 4 neon colours, 9 becomes
        // 3. An empty list is skipped because clamp would get an upper bound of -1, below its
        // lower bound, which is undefined.
        if (!neon->Parts.empty()) _colorID = std::clamp(_colorID, 0, static_cast<std::int32_t>(neon->Parts.size()) - 1);
        _neonSelection.Reset();
        _retired[2] = std::move(_neonColorsDataModel);
        _neonColorsDataModel = NewPartList(neon, _colorID);
        _neonSelection = _neonColorsDataModel->OnItemSelectedStateChanged.SubscribeScoped(
            [this](std::int32_t index, const std::shared_ptr<Cars::CarDesignPartData>& color, bool selected) {
                if (selected) NeonColorPicked(index, color);
            });
        if (ICustomizeView* view = View()) view->SetNeonColors(_neonColorsDataModel);
    }
    SetState(CustomizePanelState::Neons);
}

void CustomizePresenter::OpenDecalsPanel()
{
    if (const auto* decals = _shared ? _shared->GetLayer(CarDesignLayers::decals) : nullptr) {
        _decalSelection.Reset();
        _retired[3] = std::move(_decalsDataModel);
        _decalsDataModel = NewPartList(decals, -1);
        _decalSelection = _decalsDataModel->OnItemSelectedStateChanged.SubscribeScoped(
            [this](std::int32_t index, const std::shared_ptr<Cars::CarDesignPartData>& decal, bool selected) {
                if (selected) DecalPicked(index, decal);
            });
        if (ICustomizeView* view = View()) view->SetDecals(_decalsDataModel);
        auto design = _customizeCarData ? _customizeCarData->GetCurrendDesign() : nullptr;
        if (design && design->Parts) {
            auto entry = design->Parts->find(CarDesignLayers::decals);
            if (entry != design->Parts->end() && Inside(entry->second.ID, decals)) {
                _partID = entry->second.ID;
                // Selected after subscribing, unlike the colour and neon lists, so DecalPicked
                // runs and the pack info and pending pick match the current decal.
                _decalsDataModel->SetSelectedState(_partID, true);
            }
        }
    }
    SetState(CustomizePanelState::Decals);
}

// The part holds its pack weakly, so a missing or expired pack hides the info just as an unlocked
// one does. The data is set before the panel is shown.
void CustomizePresenter::TryShowPackInfo(const std::shared_ptr<Cars::CarDesignPartData>& part)
{
    ICustomizeView* view = View();
    if (!view) return;
    const auto pack = part ? part->Pack.lock() : nullptr;
    if (pack) view->SetPackInfoData(pack);
    view->SetPackInfoShowState(pack && _shopService && _shopService->IsLocked(pack.get()));
}

void CustomizePresenter::SetPreviewPart(CarDesignLayers layer, std::int32_t index, std::int32_t colorIndex)
{
    if (_customizeCarData) _customizeCarData->SetDesignPart(layer, index, colorIndex);
}

// fromColor decides which lock flag this pick updates, and the real car changes only when both
// flags are clear. After a locked colour, for example, an owned part also stays on the preview
// until an unlocked colour is picked or the window is rebuilt.
void CustomizePresenter::TryApplyDesignToSource(const std::shared_ptr<Cars::CarDesignPartData>& part, CarDesignLayers layer,
                                                std::int32_t index, std::int32_t colorIndex, bool fromColor)
{
    // 1-3. Remember the pick; a pick of a pack not owned stays on the preview.
    _cachedDesignToApply = CachedDesignToApply{part, layer, index, colorIndex};
    const auto pack = part ? part->Pack.lock() : nullptr;
    // A part without a pack is never locked, while one with a pack counts as locked when there is
    // no shop to ask.
    const bool locked = pack && (!_shopService || _shopService->IsLocked(pack.get()));
    (fromColor ? _isLockedColor : _islockedPart) = locked;
    if (_isLockedColor || _islockedPart || !_selectedCardata) return;
    // 4-5. The real car.
    if (!_selectedCardata->SetDesignPart(layer, index, colorIndex)) return;
    _anyChanges = true;
    if (auto analytics = AppServiceLocator::Instance().Get<Analytics::AnalyticsService>(ServiceLocatorScope::Application))
        analytics->LogPartEquipped(Cars::CarDesignLayerName(layer), index, colorIndex);
}

void CustomizePresenter::PartPicked(std::int32_t index, const std::shared_ptr<Cars::CarDesignPartData>& part)
{
    _partID = index;
    if (ICustomizeView* view = View()) view->SetPartColorPanelShowState(part && part->ApplyColor);
    TryShowPackInfo(part);
    SetPreviewPart(_layerID, index, _colorID);
    TryApplyDesignToSource(part, _layerID, index, _colorID, false);
    auto* symmetry = _symetryToggle.Get();
    // With the toggle on, a front rim pick is repeated for the rear rims. The same index is used
    // there without a lookup, and the copy goes through the same lock check.
    if (symmetry && symmetry->IsOn() && IsSymetryLayer(_layerID)) {
        const auto other = GetSymetrycalLayer(_layerID);
        SetPreviewPart(other, index, _colorID);
        TryApplyDesignToSource(part, other, index, _colorID, false);
    }
}

void CustomizePresenter::ColorPicked(std::int32_t index, const std::shared_ptr<Cars::CarDesignPartData>& color)
{
    if (_layerID == CarDesignLayers::body || _layerID == CarDesignLayers::windows) _partID = 0;
    _colorID = index;
    SetPreviewPart(_layerID, _partID, index);
    TryShowPackInfo(color);
    // The lock checked here is that of the colour's pack, and true keeps the result apart from the
    // lock of the part.
    TryApplyDesignToSource(color, _layerID, _partID, index, true);
}

void CustomizePresenter::NeonColorPicked(std::int32_t index, const std::shared_ptr<Cars::CarDesignPartData>& color)
{
    _partID = 0;
    _colorID = index;
    SetPreviewPart(_layerID, 0, index);
    TryShowPackInfo(color);
    TryApplyDesignToSource(color, _layerID, 0, index, false);
}

void CustomizePresenter::DecalPicked(std::int32_t index, const std::shared_ptr<Cars::CarDesignPartData>& decal)
{
    // Stored under the decals layer with colour 0 whatever _layerID says, because opening the
    // decals panel does not change the current layer.
    SetPreviewPart(CarDesignLayers::decals, index, 0);
    TryShowPackInfo(decal);
    TryApplyDesignToSource(decal, CarDesignLayers::decals, index, 0, false);
}

void CustomizePresenter::HeightPicked(const SuspensionHeight& height)
{
    // A height read from outside that is not a number never reaches the car.
    if (!std::isfinite(height.HeightRatio)) {
        Engine::Log::Warning("[Customize] A ride height that is not a number was refused.");
        return;
    }
    // Both cars take the height without a pack check, so the preview and the real car cannot
    // differ in it.
    if (_selectedCardata) _selectedCardata->SetSuspensionHeight(height.HeightRatio);
    if (_customizeCarData) _customizeCarData->SetSuspensionHeight(height.HeightRatio);
    _anyChanges = true;
    RequestSave();
}

void CustomizePresenter::TintPicked(const WindowTransparency& tint)
{
    if (_selectedCardata) _selectedCardata->SetWindowTransparency(tint.ID);
    if (_customizeCarData) _customizeCarData->SetWindowTransparency(tint.ID);
    _anyChanges = true;
    RequestSave();
}

// Called for each height or tint pick, while the update through the users service waits until the
// window is hidden.
void CustomizePresenter::RequestSave() { Korrin::Saves::SaveSystem::Save(false); }

void CustomizePresenter::ShopService_OnPurchased(const Cars::CarsShopService::PackPtr& pack)
{
    // A purchase matters here only while the window is shown and a pick is waiting.
    if (!IsShowed() || !_cachedDesignToApply) return;
    // Copied because SetLayer can select a part, and its handler overwrites _cachedDesignToApply
    // before the pending pick is used below.
    const CachedDesignToApply pending = *_cachedDesignToApply;
    SetLayer(pending.Layer);
    // The first part tells whether a colour pack was bought, and so which lock flag is worked out
    // again. A null or empty pack counts as a part.
    const bool fromColor = pack && !pack->Parts.empty() && pack->Parts.front() && pack->Parts.front()->IsColor;
    TryApplyDesignToSource(pending.Part, pending.Layer, pending.Index, pending.ColorIndex, fromColor);
}

// Taking focus from the focused window works as a back step while a panel is open: the state
// changes and the base is not called. From Colors on a rim layer, the first call leads to Parts,
// the second to Layers, and the third reaches the base.
void CustomizePresenter::SetFocus(bool focus)
{
    auto* manager = Korrin::UI::WindowManager::Existing();
    if (focus || !manager || !manager->IsFocused(this) || _panelState == CustomizePanelState::Layers) {
        WindowPresenter::SetFocus(focus);
        return;
    }
    switch (_panelState) {
    case CustomizePanelState::Colors:
    case CustomizePanelState::Decals:
        // Body and windows were opened without the parts panel, so going back skips it too.
        if (_layerID == CarDesignLayers::body || _layerID == CarDesignLayers::windows) SetState(CustomizePanelState::Layers);
        else SetState(CustomizePanelState::Parts);
        break;
    default: SetState(CustomizePanelState::Layers); break;
    }
}

} // namespace DragRacing::UI
