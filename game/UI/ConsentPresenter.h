#pragma once

#include <functional>

#include "engine/platform/IConsentSdk.h"
#include "framework/UI/WindowPresenter.h"
#include "game/UI/IConsentView.h"

namespace DragRacing::UI {

// The consent window: asks whether advertisements may be chosen with data from this device.
// Accept and refuse answer and close; the policy link opens the privacy policy in the browser;
// closing it otherwise (the back key) answers nothing, which keeps an earlier answer.
class ConsentPresenter : public Korrin::UI::WindowPresenter<IConsentView> {
public:
    void Initialize() override;
    void Ask(bool privacyOptions, std::function<void(Engine::ConsentChoice)> answer);
    bool IsAsking() const { return static_cast<bool>(_answer); }

    void Accept() { Answer(Engine::ConsentChoice::Accepted); }
    void Refuse() { Answer(Engine::ConsentChoice::Refused); }
    void OpenPrivacyPolicy();
    void HideView(Korrin::Architecture::MVP::ViewCallback callback = {}) override;

    // Set by the scene builder: opens the privacy policy page.
    std::function<void()> _openPrivacyPolicy;

private:
    void Answer(Engine::ConsentChoice choice);

    std::function<void(Engine::ConsentChoice)> _answer;
};

} // namespace DragRacing::UI
