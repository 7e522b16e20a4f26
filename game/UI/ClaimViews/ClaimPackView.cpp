/*
 * Takes a pack claim from the closed pack to the opened event. SetPack stores the pack and whether
 * it is already owned, Show resets the tap count, and taps reach OpenPack through the subscription
 * made in Initialize. The last tap on a new pack leads through OpenAfterDelay and PlayContent to
 * the content animation, whose completion raises the event; an owned pack raises it on the first
 * tap.
 */
#include "game/UI/ClaimViews/ClaimPackView.h"

#include <string>

#include "engine/core/Time.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "game/Analytics/AnalyticsService.h"
#include "game/Cars/CarPackData.h"
#include "game/UI/Shop/CarPackPresenter.h"

namespace DragRacing::UI::Claim {

namespace {

void SetScale(Engine::GameObject* object, float scale)
{
    if (object) object->Transform().SetLocalScale({scale, scale, scale});
}

void BindCard(Shop::CarPackPresenter* card, const std::shared_ptr<Cars::CarPackData>& pack)
{
    if (card) card->SetData(pack);
}

} // namespace

void ClaimPackView::SetPack(std::shared_ptr<Cars::CarPackData> pack, bool unlocked)
{
    _packData = std::move(pack);
    _unlocked = unlocked;
    BindCard(_topPartPackPresenter.Get(), _packData);
    BindCard(_bottomPartPackPresenter.Get(), _packData);
    if (auto* title = _title.Get()) title->Text = _packData ? _packData->Title : std::string();
    if (auto* prompt = _openOrNext.Get()) prompt->Text = unlocked ? Continue : TapToOpen;
}

void ClaimPackView::Show()
{
    _openClickCounter = 0;
    // An opening still waiting from an earlier showing would otherwise play its content over the
    // closed pack.
    StopRoutine(_open);
    if (auto* content = _claimPackContentAnimation.Get()) content->Clear();
    // Zero before the view appears, so the pack isn't seen at full size ahead of its scale-in.
    SetScale(_packParrent.Get(), 0);
    if (auto* animator = _packAnimator.Get()) {
        animator->SetInteger("State", 0);
        animator->Restart();
    }
    if (auto* button = _confirmButton.Get()) button->GetGameObject()->SetActive(true);
    View::Show();
    // The pack's first state brings it back to size.
    Animate(0, 1, 0.25f);
}

void ClaimPackView::OpenPack()
{
    if (_unlocked) {
        InvokeOnOpened();
        return;
    }
    // Logged before the count grows, so the three taps on a new pack report 0, 1 and 2.
    if (auto analytics = Korrin::Architecture::AppServiceLocator::Instance().Get<Analytics::AnalyticsService>(
            Korrin::Architecture::ServiceLocatorScope::Application))
        analytics->LogOnboardingEvent(OpenPackEventName, std::to_string(_openClickCounter));
    if (_openClickCounter >= TapsToOpen) return;
    ++_openClickCounter;
    auto* animator = _packAnimator.Get();
    if (animator) animator->SetInteger("State", _openClickCounter);
    if (_openClickCounter < TapsToOpen) {
        if (animator) animator->SetTrigger("Bump");
        Animate(1.15f, 1, 0.15f);
        return;
    }
    // No more taps while the pack opens; the next Show brings the button back.
    if (auto* button = _confirmButton.Get()) button->GetGameObject()->SetActive(false);
    if (animator) animator->SetTrigger("Open");
    Animate(1, 0, 0.3f);
    StopRoutine(_open);
    _open = StartRoutine(OpenAfterDelay(Engine::Ref<ClaimPackView>(this)));
}

Engine::Routine ClaimPackView::OpenAfterDelay(Engine::Ref<ClaimPackView> self)
{
    co_await Engine::WaitForSecondsRealtime{OpenDelay};
    if (auto* view = self.Get()) view->PlayContent();
}

void ClaimPackView::PlayContent()
{
    auto* content = _claimPackContentAnimation.Get();
    if (!content) {
        InvokeOnOpened();
        return;
    }
    // The callback holds a Ref and looks the view up again, as the view may be gone when the
    // content has landed.
    Engine::Ref<ClaimPackView> self(this);
    content->Play(_packData, [self] {
        auto* view = self.Get();
        if (!view) return;
        if (auto* animation = view->_claimPackContentAnimation.Get()) animation->Clear();
        view->InvokeOnOpened();
    });
}

void ClaimPackView::Animate(float from, float to, float seconds)
{
    // One scaling at a time, or two routines would write the same scale each frame.
    StopRoutine(_scale);
    _scale = StartRoutine(ScalePack(Engine::Ref<ClaimPackView>(this), from, to, seconds));
}

Engine::Routine ClaimPackView::ScalePack(Engine::Ref<ClaimPackView> self, float from, float to, float seconds)
{
    const double start = Engine::Time::RealTime();
    for (;;) {
        auto* view = self.Get();
        if (!view) co_return;
        // A duration of zero or less jumps straight to the end value. Halfway through the bump
        // from 1.15 to 1, t is 0.5 and the scale 1.075.
        const double t = seconds > 0 ? (Engine::Time::RealTime() - start) / seconds : 1.0;
        SetScale(view->_packParrent.Get(), t >= 1 ? to : from + (to - from) * static_cast<float>(t));
        if (t >= 1) co_return;
        co_await Engine::NextFrame{};
    }
}

void ClaimPackView::Initialize()
{
    View::Initialize();
    if (auto* button = _confirmButton.Get()) _click = button->OnClick.SubscribeScoped([this] { OpenPack(); });
}

void ClaimPackView::Deinitialize()
{
    // The click handler captures this, so it goes before the view is torn down.
    _click = {};
    View::Deinitialize();
}

} // namespace DragRacing::UI::Claim
