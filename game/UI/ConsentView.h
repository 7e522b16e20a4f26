/*
 * Declares the visuals of the consent window: the scene builder fills in the label and buttons,
 * then SetPresenter ties the buttons to a presenter. The references must be set before that call,
 * as a missing button gets no handler.
 */
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "framework/Architecture/MVP/View.h"
#include "game/UI/IConsentView.h"

namespace DragRacing::UI {

class ConsentView : public Korrin::Architecture::MVP::View, public IConsentView {
public:
    void SetPresenter(ConsentPresenter* presenter) override;
    void SetPrivacyOptions(bool privacyOptions) override;

    // Set by the scene builder.
    Engine::Ref<Engine::TextLabel> _title;
    Engine::Ref<Engine::Button> _acceptButton;
    Engine::Ref<Engine::Button> _refuseButton;
    Engine::Ref<Engine::Button> _policyButton;

protected:
    void Deinitialize() override;

private:
    // Owns the click handlers; emptying it detaches them.
    std::vector<Engine::ScopedSubscription> _clicks;
};

} // namespace DragRacing::UI
