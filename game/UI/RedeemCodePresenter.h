#pragma once

#include <memory>

#include "framework/UI/WindowPresenter.h"
#include "game/Services/RedeemCodeService.h"
#include "game/UI/IRedeemCodeView.h"

namespace DragRacing::UI {

// The redeem-code window: sends the typed code to the redeem code service and shows the
// service's message when the code is refused. Cleared each time it shows; rewards a used code
// left unconfirmed are offered again then.
class RedeemCodePresenter : public Korrin::UI::WindowPresenter<IRedeemCodeView> {
public:
    static constexpr const char* EnterCodeMessage = "Enter Redeem Code";

    void ShowView(Korrin::Architecture::MVP::ViewCallback callback = {}) override;
    // The confirm button.
    void Claim();

protected:
    void Initialize() override;
    void Deinitialize() override;

private:
    std::shared_ptr<Services::RedeemCodeService> _redeemCodeService;
};

} // namespace DragRacing::UI
