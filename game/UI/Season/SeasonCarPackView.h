#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/TextLabel.h"
#include "framework/Architecture/MVP/View.h"
#include "game/UI/Season/ISeasonCarPackView.h"

namespace DragRacing::UI {

// The season's featured pack: its card shows the pack's title.
class SeasonCarPackView : public Korrin::Architecture::MVP::View, public ISeasonCarPackView {
public:
    void SetPack(std::shared_ptr<Cars::CarPackData> pack) override
    {
        if (auto* card = packPresenter.Get()) card->Text = pack ? pack->Title : std::string();
    }

    // Set by the scene builder; may be empty.
    Engine::Ref<Engine::TextLabel> packPresenter;
};

} // namespace DragRacing::UI
