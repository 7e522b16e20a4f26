#pragma once

#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "engine/feedback/TweenSequencePlayer.h"
#include "framework/Architecture/MVP/BaseViewAnimation.h"

namespace DragRacing {

// The game views' show and hide animation: plays a sequence and reports its end to the view.
// Without a sequence the show or hide ends at once, in the same call.
class FeedbackViewAnimation : public Korrin::Architecture::MVP::BaseViewAnimation {
public:
    void Show() override;
    void Hide() override;

    // Set by the scene builder; each may be empty.
    Engine::Ref<Engine::TweenSequencePlayer> _show;
    Engine::Ref<Engine::TweenSequencePlayer> _hide;

protected:
    // On wake rather than start, so a show played in the scene's first frame still reports its end.
    void OnWake() override;

private:
    Engine::SubscriptionSet _completions;
};

} // namespace DragRacing
