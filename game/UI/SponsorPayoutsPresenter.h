#pragma once

#include <memory>

#include "framework/Architecture/MVP/PresenterOf.h"
#include "game/Services/SponsorPayoutsService.h"
#include "game/UI/ISponsorPayoutsView.h"

namespace DragRacing::UI {

// The sponsor payout panel inside the offline result window: offered after a win while claims
// are left today (never after the onboarding's first race), hidden again once claimed.
class SponsorPayoutsPresenter : public Korrin::Architecture::MVP::PresenterOf<ISponsorPayoutsView> {
public:
    // Called by the result window after a won race.
    void TryShow();
    // The panel's claim button.
    void TryClaim();
    void UpdateCounters();

protected:
    void Initialize() override;

private:
    std::shared_ptr<Services::SponsorPayoutsService> _sponsorPayoutsService;
};

} // namespace DragRacing::UI
