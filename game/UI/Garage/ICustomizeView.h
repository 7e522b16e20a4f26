/*
 * Defines what the customisation window can be told to display, with no calls that report back.
 * Setters for content and setters for visibility are separate, so a caller that wants a filled
 * panel on screen has to make both calls. All list data is passed as shared models.
 */
#pragma once

#include <memory>

#include "framework/Architecture/MVP/IView.h"
#include "framework/UI/ListDataModel.h"
#include "game/Cars/CarData.h"
#include "game/Cars/CarDesignPartData.h"
#include "game/Cars/CarPackData.h"
#include "game/Cars/SuspensionHeight.h"
#include "game/Cars/WindowTransparency.h"
#include "game/UI/Garage/CustomizePanelState.h"

namespace DragRacing::UI {

// IView is a virtual base so that a class reaching it by several virtual paths still holds a
// single IView.
class ICustomizeView : public virtual Korrin::Architecture::MVP::IView {
public:
    using PartList = Korrin::UI::ListDataModel<std::shared_ptr<Cars::CarDesignPartData>>;

    virtual void SetCarData(std::shared_ptr<Cars::CarData> carData) = 0;
    // CustomizeView uses the state's numeric value as an index, so reordering the enum also means
    // reordering the scene's panel list.
    virtual void SetPanelState(CustomizePanelState state) = 0;
    virtual void SetParts(std::shared_ptr<PartList> parts) = 0;
    virtual void SetColors(std::shared_ptr<PartList> colors) = 0;
    virtual void SetNeonColors(std::shared_ptr<PartList> colors) = 0;
    virtual void SetDecals(std::shared_ptr<PartList> decals) = 0;
    virtual void SetSuspensions(std::shared_ptr<Korrin::UI::ListDataModel<SuspensionHeight>> heights) = 0;
    virtual void SetWindowTransparencies(std::shared_ptr<Korrin::UI::ListDataModel<WindowTransparency>> tints) = 0;
    virtual void SetPaintTabPanelShowState(bool show) = 0;
    virtual void SetPartColorPanelShowState(bool show) = 0;
    virtual void SetPackInfoData(std::shared_ptr<Cars::CarPackData> pack) = 0;
    virtual void SetPackInfoShowState(bool show) = 0;
    virtual void SetSymetryPanelShowState(bool show) = 0;
    virtual void SetWindowTransparencyPanel(bool show) = 0;
};

} // namespace DragRacing::UI
