#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "framework/Architecture/MVP/View.h"
#include "game/UI/Gameplay/INitroView.h"

namespace DragRacing::UI {

// The nitro bar: its fill is the nitro left.
class NitroView final : public Korrin::Architecture::MVP::View, public INitroView {
public:
    void SetProgress(float progress) override
    {
        if (auto* fill = _progress.Get()) fill->SetFillAmount(progress);
    }

    // Set by the scene builder.
    Engine::Ref<Engine::Image> _progress;
};

} // namespace DragRacing::UI
