#pragma once

#include "engine/core/Ref.h"
#include "framework/Architecture/MVP/View.h"
#include "game/UI/Season/ISeasonCarPackView.h"
#include "game/UI/Shop/CarPackPresenter.h"

namespace DragRacing::UI {

// The season's featured pack on the shop's pack card.
class SeasonCarPackView : public Korrin::Architecture::MVP::View, public ISeasonCarPackView {
public:
    void SetPack(std::shared_ptr<Cars::CarPackData> pack) override
    {
        if (auto* card = packPresenter.Get()) card->SetData(std::move(pack));
    }

    // Set by the scene builder; may be empty.
    Engine::Ref<Shop::CarPackPresenter> packPresenter;
};

} // namespace DragRacing::UI
