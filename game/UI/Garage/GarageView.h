/*
 * Declares the garage window's view, which joins the scene's two list presenters to the interface
 * that GaragePresenter drives. It holds no models itself; each one is passed straight to its list.
 */
#pragma once

#include "engine/core/Ref.h"
#include "framework/Architecture/MVP/View.h"
#include "game/UI/CarParameterListPresenter.h"
#include "game/UI/Garage/CarDataListPresenter.h"
#include "game/UI/Garage/IGarageView.h"

namespace DragRacing::UI {

class GarageView : public Korrin::Architecture::MVP::View, public IGarageView {
public:
    void SetCars(std::shared_ptr<Korrin::UI::ListDataModel<std::shared_ptr<Cars::CarData>>> cars) override;
    void SetParams(std::shared_ptr<Korrin::UI::ListDataModel<Cars::CarParameter>> params) override;

    // Set by the scene builder; each may be empty.
    Engine::Ref<CarDataListPresenter> _cars;
    // Its whole game object is switched off when SetParams receives null, so nothing else that
    // must stay visible should sit under it.
    Engine::Ref<CarParameterListPresenter> _params;
};

} // namespace DragRacing::UI
