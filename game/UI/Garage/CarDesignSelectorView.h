/*
 * Passes the design list from the selector's presenter on to the list presenter placed in the
 * scene, which receives it as its items. With no list presenter set, the call does nothing.
 */
#pragma once

#include "engine/core/Ref.h"
#include "framework/Architecture/MVP/View.h"
#include "game/UI/Garage/CarDesignListPresenter.h"
#include "game/UI/Garage/ICarDesignSelectorView.h"

namespace DragRacing::UI {

class CarDesignSelectorView : public Korrin::Architecture::MVP::View, public ICarDesignSelectorView {
public:
    void SetDesigns(std::shared_ptr<Korrin::UI::ListDataModel<std::shared_ptr<Cars::CarDesign>>> designs) override
    {
        if (auto* list = _designs.Get()) list->SetItems(std::move(designs));
    }

    // Set by the scene builder; may be empty.
    Engine::Ref<CarDesignListPresenter> _designs;
};

} // namespace DragRacing::UI
