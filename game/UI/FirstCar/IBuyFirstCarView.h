#pragma once

#include <memory>

#include "framework/Architecture/MVP/IView.h"
#include "framework/UI/ListDataModel.h"
#include "game/Cars/CarShopOffer.h"

namespace DragRacing::UI {

// The car prompts' view: the offered cars as shop cards.
class IBuyFirstCarView : public virtual Korrin::Architecture::MVP::IView {
public:
    virtual void SetCarOffers(std::shared_ptr<Korrin::UI::ListDataModel<Services::CarShopOffer>> offers) = 0;
};

} // namespace DragRacing::UI
