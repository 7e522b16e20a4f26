#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/Cars/CarDesignLayers.h"
#include "game/UI/Garage/CustomizePresenter.h"

namespace DragRacing::UI {

// A layer button of the customisation window: a press opens that layer.
class CustomizeCategoryButton final : public Engine::Component {
public:
    void Click()
    {
        if (auto* presenter = _presenter.Get()) presenter->SetLayer(_layerID);
    }

    // Set by the scene builder.
    Cars::CarDesignLayers _layerID = Cars::CarDesignLayers::body;
    Engine::Ref<CustomizePresenter> _presenter;
};

} // namespace DragRacing::UI
