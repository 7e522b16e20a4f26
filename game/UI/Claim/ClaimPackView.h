#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "framework/Architecture/MVP/View.h"
#include "game/UI/Claim/IClaimPackView.h"

namespace DragRacing::UI::Claim {

// The pack claim window: the pack's title, the prompt and the button that opens the pack.
// Opening is one tap here; the pack animation comes with the full claim screens.
class ClaimPackView final : public Korrin::Architecture::MVP::View, public IClaimPackView {
public:
    static constexpr const char* TapToOpen = "Tap to open";
    static constexpr const char* Continue = "Continue";

    void SetPack(std::shared_ptr<Cars::CarPackData> pack, bool unlocked) override;
    Engine::Event<>& OnOpened() override { return _onOpened; }
    // The tap on the pack.
    void OpenPack();
    void InvokeOnOpened() { _onOpened.Raise(); }

    // Set by the scene builder.
    Engine::Ref<Engine::Button> _confirmButton;
    Engine::Ref<Engine::TextLabel> _title;
    Engine::Ref<Engine::TextLabel> _openOrNext;

protected:
    void Initialize() override;
    void Deinitialize() override;

private:
    Engine::Event<> _onOpened;
    std::shared_ptr<Cars::CarPackData> _packData;
    bool _unlocked = false;
    Engine::ScopedSubscription _click;
};

} // namespace DragRacing::UI::Claim
