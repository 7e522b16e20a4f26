#pragma once

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "framework/Architecture/MVP/View.h"
#include "game/UI/Refill/IFuelInfoView.h"

namespace DragRacing::UI::Refill {

// The fuel stock: "12/10" while above the maximum, else a bar filling towards the next fuel.
class FuelInfoView final : public Korrin::Architecture::MVP::View, public IFuelInfoView {
public:
    void SetCurrent(std::int32_t current) override
    {
        _current = current;
        Show();
    }
    void SetMax(std::int32_t max) override
    {
        _max = max;
        Show();
    }
    void SetProgress(float progress) override
    {
        if (auto* bar = _progress.Get()) bar->SetFillAmount(progress);
    }

    // Set by the scene builder; each may be empty.
    Engine::Ref<Engine::GameObject> _valuesParent;
    Engine::Ref<Engine::GameObject> _progressParent;
    Engine::Ref<Engine::TextLabel> _values;
    Engine::Ref<Engine::Image> _progress;

private:
    void Show();

    std::int32_t _current = 0;
    std::int32_t _max = 0;
};

} // namespace DragRacing::UI::Refill
