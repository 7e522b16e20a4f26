#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/feedback/TweenSequencePlayer.h"
#include "framework/Architecture/MVP/View.h"
#include "game/UI/Gameplay/IShiftFeedbackView.h"

namespace DragRacing::UI {

// "Early", "Good", "Perfect", "Late" after an up-shift, and the launch's own early and late
// texts: one text object per index, a pop animation and the shift sounds.
class ShiftFeedbackView final : public Korrin::Architecture::MVP::View, public IShiftFeedbackView {
public:
    // The text shown: 0 Early, 1 Good, 2 Perfect, 3 Late, 4 early launch, 5 late launch.
    static int TextIndex(Simulation::ShiftResult result, bool launch);
    void ShowResult(Simulation::ShiftResult result, bool launch) override;

    // Set by the scene builder; each may be empty.
    Engine::Ref<Engine::TweenSequencePlayer> _effectPlayer;
    std::vector<Engine::Ref<Engine::GameObject>> _texts;
    Engine::Ref<Engine::AudioSource> _shiftMain;
    Engine::Ref<Engine::AudioSource> _shiftPerfect;
};

} // namespace DragRacing::UI
