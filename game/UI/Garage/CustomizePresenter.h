/*
 * Holds what the customisation window remembers between picks: the real and the preview car, a
 * list model for each kind of choice, the current layer with its part and colour index, and the
 * last pick with its lock flags. Callers open a layer with SetLayer, then change panels through
 * the Open methods or SetState. The Picked handlers run from list selections, through
 * subscriptions that last no longer than Deinitialize.
 */
#pragma once

#include <memory>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "engine/ui/Toggle.h"
#include "framework/UI/ListDataModel.h"
#include "framework/UI/WindowPresenter.h"
#include "game/Cars/CarData.h"
#include "game/Cars/CarDesignData.h"
#include "game/Cars/CarsShopService.h"
#include "game/Cars/GarageService.h"
#include "game/UI/Garage/CachedDesignToApply.h"
#include "game/UI/Garage/CustomizePanelState.h"
#include "game/UI/Garage/ICustomizeView.h"

namespace DragRacing::UI {

// The customisation window: every pick shows on a preview copy of the selected car and reaches
// the real car only when the pack owning the part or colour is owned; buying that pack from the
// window applies the pending pick. Ride height and window tint are never locked.
class CustomizePresenter : public Korrin::UI::WindowPresenter<ICustomizeView> {
public:
    using PartList = ICustomizeView::PartList;

    void SetState(CustomizePanelState state);
    void SetLayer(Cars::CarDesignLayers layerID);
    void OpenColorsPanel();
    void OpenNeonColorsPanel();
    void OpenDecalsPanel();
    // Needs no new list, unlike the other Open methods, because the heights are built once in
    // Initialize.
    void OpenSuspensionsPanel() { SetState(CustomizePanelState::Suspensions); }
    void SetFocus(bool focus) override;

    static bool IsSymetryLayer(Cars::CarDesignLayers layerID);
    static Cars::CarDesignLayers GetSymetrycalLayer(Cars::CarDesignLayers layerID);

    CustomizePanelState PanelState() const { return _panelState; }
    const std::shared_ptr<Cars::CarData>& PreviewCar() const { return _customizeCarData; }
    const std::shared_ptr<PartList>& PartsModel() const { return _partsDataModel; }
    const std::shared_ptr<PartList>& ColorsModel() const { return _colorsDataModel; }

    // Set by the scene builder.
    std::shared_ptr<Cars::CarDesignData> _shared;
    // When unset or off, a wheel pick stays on its own layer.
    Engine::Ref<Engine::Toggle> _symetryToggle;

protected:
    void Initialize() override;
    void Deinitialize() override;
    void OnStart() override;
    void ViewShowed() override;
    void ViewHidden() override;

private:
    void SetSelectedCarData(std::shared_ptr<Cars::CarData> carData);
    const Cars::CarDesignLayer* FindLayer(Cars::CarDesignLayers layerID) const;
    std::shared_ptr<PartList> NewPartList(const Cars::CarDesignLayer* layer, std::int32_t selected);
    void TryShowPackInfo(const std::shared_ptr<Cars::CarDesignPartData>& part);
    void TryApplyDesignToSource(const std::shared_ptr<Cars::CarDesignPartData>& part, Cars::CarDesignLayers layer, std::int32_t index,
                                std::int32_t colorIndex, bool fromColor);
    void SetPreviewPart(Cars::CarDesignLayers layer, std::int32_t index, std::int32_t colorIndex);

    void PartPicked(std::int32_t index, const std::shared_ptr<Cars::CarDesignPartData>& part);
    void ColorPicked(std::int32_t index, const std::shared_ptr<Cars::CarDesignPartData>& color);
    void NeonColorPicked(std::int32_t index, const std::shared_ptr<Cars::CarDesignPartData>& color);
    void DecalPicked(std::int32_t index, const std::shared_ptr<Cars::CarDesignPartData>& decal);
    void HeightPicked(const SuspensionHeight& height);
    void TintPicked(const WindowTransparency& tint);
    void ShopService_OnPurchased(const Cars::CarsShopService::PackPtr& pack);
    void RequestSave();

    std::shared_ptr<Services::GarageService> _garageService;
    std::shared_ptr<Cars::CarsShopService> _shopService;
    std::shared_ptr<PartList> _partsDataModel, _colorsDataModel, _neonColorsDataModel, _decalsDataModel;
    std::shared_ptr<Korrin::UI::ListDataModel<SuspensionHeight>> _suspensionsDataModel;
    std::shared_ptr<Korrin::UI::ListDataModel<WindowTransparency>> _windowsTransparencyDataModel;
    Cars::CarDesignLayers _layerID = Cars::CarDesignLayers::body;
    // Not owned: it points into the design data of the car model or of _shared, and is null when
    // neither has the layer.
    const Cars::CarDesignLayer* _layer = nullptr;
    // Carried over when the layer changes, so it must be checked against _layer before it is used
    // as an index.
    std::int32_t _partID = 0;
    // Indexes the shared colours or the neon list, depending on the layer.
    std::int32_t _colorID = 0;
    CustomizePanelState _panelState = CustomizePanelState::Layers;
    std::shared_ptr<Cars::CarData> _selectedCardata;
    // Replaced as a whole by each rebuild, so a pointer kept from PreviewCar can go stale.
    std::shared_ptr<Cars::CarData> _customizeCarData;
    bool _anyChanges = false;
    // The last pick, locked or not, kept so that a purchase can apply it; a rebuild clears it.
    std::optional<CachedDesignToApply> _cachedDesignToApply;
    // Results of the last colour and part checks; one set flag is enough to keep picks off the
    // real car.
    bool _isLockedColor = false;
    bool _islockedPart = false;

    Engine::SubscriptionSet _services;
    // Tied to _selectedCardata and replaced together with it.
    Engine::ScopedSubscription _slotChanged;
    // Covers the height and tint lists, which last until Deinitialize; the four subscriptions
    // below are renewed with their lists.
    Engine::SubscriptionSet _lists;
    Engine::ScopedSubscription _partSelection, _colorSelection, _neonSelection, _decalSelection;
    std::shared_ptr<PartList> _retired[4]; // replaced lists whose selection event may still be running
};

} // namespace DragRacing::UI
