#pragma once

#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextLabel.h"
#include "framework/Architecture/MVP/View.h"
#include "game/UI/IRedeemCodeView.h"

namespace DragRacing::UI {

// The redeem-code window's panel: the code field and the message under it, which hides as soon
// as the player types.
class RedeemCodeView : public Korrin::Architecture::MVP::View, public IRedeemCodeView {
public:
    RedeemCodeFormData GetFormData() const override;
    void SetFormData(const RedeemCodeFormData& formData) override;

    // Set by the scene builder; each may be empty.
    Engine::Ref<Engine::InputField> _input;
    Engine::Ref<Engine::TextLabel> _errorMessage;

protected:
    void Initialize() override;
    void Deinitialize() override;

private:
    void ShowMessage(bool shown);

    Engine::ScopedSubscription _changed;
};

} // namespace DragRacing::UI
