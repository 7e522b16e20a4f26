#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/ScopedSubscription.h"
#include "engine/ui/AnimationStateController.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "framework/Architecture/MVP/View.h"
#include "game/UI/ClaimViews/ClaimPackContentAnimation.h"
#include "game/UI/Claim/IClaimPackView.h"
#include "game/UI/Shop/CarPackPresenter.h"

namespace DragRacing::UI::Claim {

// The pack claim window: a closed pack the player taps open (three taps for a new pack, one for
// one already owned), then what it held flies in and the claim is confirmed. Its animations run
// on real time.
class ClaimPackView final : public Korrin::Architecture::MVP::View, public IClaimPackView {
public:
    static constexpr const char* TapToOpen = "Tap to open";
    static constexpr const char* Continue = "Continue";
    static constexpr const char* OpenPackEventName = "OpenPackClicked";
    static constexpr int TapsToOpen = 3;
    static constexpr double OpenDelay = 0.5; // from the last tap to the content

    void SetPack(std::shared_ptr<Cars::CarPackData> pack, bool unlocked) override;
    Engine::Event<>& OnOpened() override { return _onOpened; }
    // The tap on the pack.
    void OpenPack();
    void InvokeOnOpened() { _onOpened.Raise(); }
    int OpenClickCounter() const { return _openClickCounter; }

    // Set by the scene builder.
    Engine::Ref<Engine::Button> _confirmButton; // the tap prompt's control
    Engine::Ref<Engine::TextLabel> _title;
    Engine::Ref<Engine::TextLabel> _openOrNext;
    Engine::Ref<Engine::GameObject> _packParrent;
    Engine::Ref<Shop::CarPackPresenter> _topPartPackPresenter;    // pack cards drawing the two halves
    Engine::Ref<Shop::CarPackPresenter> _bottomPartPackPresenter; // of the closed pack
    Engine::Ref<Engine::AnimationStateController> _packAnimator;
    Engine::Ref<ClaimPackContentAnimation> _claimPackContentAnimation;

protected:
    void Initialize() override;
    void Deinitialize() override;
    void Show() override;

private:
    static Engine::Routine OpenAfterDelay(Engine::Ref<ClaimPackView> self);
    static Engine::Routine ScalePack(Engine::Ref<ClaimPackView> self, float from, float to, float seconds);
    void Animate(float from, float to, float seconds);
    void PlayContent();

    Engine::Event<> _onOpened;
    std::shared_ptr<Cars::CarPackData> _packData;
    bool _unlocked = false;
    int _openClickCounter = 0;
    Engine::ScopedSubscription _click;
    Engine::RoutineHandle _scale;
    Engine::RoutineHandle _open;
};

} // namespace DragRacing::UI::Claim
