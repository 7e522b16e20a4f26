#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "framework/Architecture/MVP/View.h"
#include "game/UI/RewardTracks/IRewardSystemTierProgressionView.h"

namespace DragRacing::UI {

// The tier in progress: its number, "current" of "max" points and a bar.
class RewardSystemTierProgressionView : public Korrin::Architecture::MVP::View, public IRewardSystemTierProgressionView {
public:
    void SetTierNumber(std::int32_t tierNumber) override;
    void SetValues(std::int32_t current, std::int32_t required) override;

    // Set by the scene builder; each may be empty.
    Engine::Ref<Engine::TextLabel> _tierNumber;
    Engine::Ref<Engine::TextLabel> _current;
    Engine::Ref<Engine::TextLabel> _max;
    Engine::Ref<Engine::Slider> _progress;
};

} // namespace DragRacing::UI
