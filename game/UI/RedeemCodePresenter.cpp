/*
 * Carries the typed code from the view to the redeem code service and brings the answer back as a
 * cleared form or a message. The service is held from Initialize to Deinitialize and may be null,
 * so both methods that use it check first. The answer arrives through a callback, which looks up
 * the presenter and its view again before touching the form.
 */
#include "game/UI/RedeemCodePresenter.h"

#include "engine/core/Log.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "game/Services/Online/AsyncTaskExtensions.h"

namespace DragRacing::UI {

void RedeemCodePresenter::Initialize()
{
    WindowPresenter::Initialize();
    _redeemCodeService = Korrin::Architecture::AppServiceLocator::Instance().Get<Services::RedeemCodeService>(
        Korrin::Architecture::ServiceLocatorScope::Application);
}

void RedeemCodePresenter::Deinitialize()
{
    _redeemCodeService.reset();
    WindowPresenter::Deinitialize();
}

void RedeemCodePresenter::ShowView(Korrin::Architecture::MVP::ViewCallback callback)
{
    WindowPresenter::ShowView(std::move(callback));
    if (auto* view = View()) view->SetFormData({});
    if (_redeemCodeService && _redeemCodeService->HasPendingContent()) _redeemCodeService->TryClaimContent();
}

void RedeemCodePresenter::Claim()
{
    auto* view = View();
    if (!view) return;
    const RedeemCodeFormData form = view->GetFormData();
    if (form.Code.empty()) {
        // SetFormData replaces code and message together, so the empty code goes back with the
        // prompt.
        view->SetFormData({form.Code, EnterCodeMessage});
        return;
    }
    if (!_redeemCodeService) {
        Engine::Log::Warning("[RedeemCodePresenter] No redeem code service is registered; the code was not sent.");
        return;
    }
    // The window may be gone by the time the answer arrives; the callback then gets null from the
    // Ref and drops the answer.
    Engine::Ref<RedeemCodePresenter> self(this);
    // A failed look-up is silent here: the form keeps its state.
    Services::Online::AsyncTaskExtensions::AwaitAndCallback(
        _redeemCodeService->GetPayloadAsync(form.Code), [self, code = form.Code](Services::RedeemCodeService::Result result) {
            auto* presenter = self.Get();
            auto* view = presenter ? presenter->View() : nullptr;
            if (!view) return;
            // Without a payload, the code that was sent goes back into the field, replacing
            // whatever was typed meanwhile. A missing message becomes an empty one, which hides
            // the label.
            if (result.Payload)
                view->SetFormData({});
            else
                view->SetFormData({code, result.Message.value_or(std::string())});
        });
}

} // namespace DragRacing::UI
