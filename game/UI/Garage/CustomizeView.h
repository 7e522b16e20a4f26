#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/TextLabel.h"
#include "framework/Architecture/MVP/View.h"
#include "game/UI/CarDataPresenter.h"
#include "game/UI/CarDesignPartDataListPresenter.h"
#include "game/UI/Garage/ICustomizeView.h"
#include "game/UI/Shop/PricePresenter.h"
#include "game/UI/SuspensionHeightListPresenter.h"
#include "game/UI/WindowTransparencyListPresenter.h"

namespace DragRacing::UI {

// The customisation window: the preview car, one panel per state with its list, the paint
// tabs, the part colour panel, the symmetry switch, the tint list and the pack panel.
class CustomizeView : public Korrin::Architecture::MVP::View, public ICustomizeView {
public:
    void SetCarData(std::shared_ptr<Cars::CarData> carData) override;
    void SetPanelState(CustomizePanelState state) override;
    void SetParts(std::shared_ptr<PartList> parts) override;
    void SetColors(std::shared_ptr<PartList> colors) override;
    void SetNeonColors(std::shared_ptr<PartList> colors) override;
    void SetDecals(std::shared_ptr<PartList> decals) override;
    void SetSuspensions(std::shared_ptr<Korrin::UI::ListDataModel<SuspensionHeight>> heights) override;
    void SetWindowTransparencies(std::shared_ptr<Korrin::UI::ListDataModel<WindowTransparency>> tints) override;
    void SetPaintTabPanelShowState(bool show) override;
    void SetPartColorPanelShowState(bool show) override;
    void SetPackInfoData(std::shared_ptr<Cars::CarPackData> pack) override;
    void SetPackInfoShowState(bool show) override;
    void SetSymetryPanelShowState(bool show) override;
    void SetWindowTransparencyPanel(bool show) override;

    // The pack the pack panel shows (its buy button sells it).
    const std::shared_ptr<Cars::CarPackData>& ShownPack() const { return _pack; }

    // Set by the scene builder; each may be empty.
    Engine::Ref<CarDataPresenter> _carData;
    std::vector<Engine::Ref<Engine::GameObject>> _panels; // by CustomizePanelState
    Engine::Ref<CarDesignPartDataListPresenter> _parts;
    Engine::Ref<CarDesignPartDataListPresenter> _colors;
    Engine::Ref<CarDesignPartDataListPresenter> _neonColors;
    Engine::Ref<CarDesignPartDataListPresenter> _decals;
    Engine::Ref<SuspensionHeightListPresenter> _suspensions;
    Engine::Ref<WindowTransparencyListPresenter> _windowTransparencies;
    std::vector<Engine::Ref<Engine::GameObject>> _paintTabs;
    Engine::Ref<Engine::GameObject> _partColorPanel;
    Engine::Ref<Engine::GameObject> _packInfo;
    Engine::Ref<Engine::TextLabel> _packTitle;
    Engine::Ref<Shop::PricePresenter> _packPrice;
    Engine::Ref<Engine::GameObject> _symetryPanel;
    Engine::Ref<Engine::GameObject> _windowTransparencyPanel;

private:
    std::shared_ptr<Cars::CarPackData> _pack;
};

} // namespace DragRacing::UI
