#pragma once

#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "framework/Architecture/MVP/View.h"
#include "framework/UI/CloseAction.h"
#include "game/UI/IMessageInfoView.h"

namespace DragRacing::UI {

// The message window's panel: a title, a body text and an OK button that closes it.
class MessageInfoView : public Korrin::Architecture::MVP::View, public IMessageInfoView {
public:
    void SetTitle(const std::string& title) override;
    void SetText(const std::string& text) override;

    // Set by the scene builder; each may be empty.
    Engine::Ref<Engine::TextLabel> _title;
    Engine::Ref<Engine::TextLabel> _text;
    Engine::Ref<Engine::Button> _closeButton;
    Engine::Ref<Korrin::UI::CloseAction> _closeAction;

protected:
    void Initialize() override;
    void Deinitialize() override;

private:
    Engine::ScopedSubscription _close;
};

} // namespace DragRacing::UI
