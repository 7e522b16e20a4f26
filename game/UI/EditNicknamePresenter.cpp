/*
 * Takes a typed name, strips its outer white space and hands it to a coroutine that awaits the
 * users service and turns the result into an outcome: close, message or silence. The stop source
 * in _submitCts doubles as the busy flag, so it is set before the coroutine starts and cleared by
 * it at the end. Hiding the window only raises _reactionDropped, while Deinitialize requests a
 * stop. Since the presenter may be gone when the call returns, the coroutine reaches it through a
 * weak check afterwards.
 */
#include "game/UI/EditNicknamePresenter.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "game/UI/MessageInfoPresenter.h"
#include "game/Users/UserProfile.h"

namespace DragRacing::UI {

using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;

namespace {

// The Unicode white space, as the player's keyboard may type it (no-break, ideographic, ...).
bool IsWhiteSpace(char32_t c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) ||
           c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// The code point of the UTF-8 sequence at [begin, end), or none when it is not well formed.
char32_t Decode(const std::string& text, std::size_t begin, std::size_t end)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const std::size_t length = end - begin;
    const unsigned char lead = byte(begin);
    // A lone byte of 0x80 or more is half a character; mapping it to 0xFFFD keeps a stray 0xA0
    // from passing as the no-break space.
    if (length == 1) return lead < 0x80 ? lead : 0xFFFD;
    // The shift leaves the lead byte's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for
    // four. C2 A0 gives 2, then (2 << 6) | 0x20 = 0xA0.
    char32_t c = lead & (0xFF >> (length + 1));
    for (std::size_t i = begin + 1; i < end; ++i) c = (c << 6) | (byte(i) & 0x3F);
    return c;
}

// A continuation byte at the front counts as length 1, so the forward scan in Trim moves on even
// in malformed text.
std::size_t SequenceLength(unsigned char lead)
{
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

// Works on whole UTF-8 sequences from both ends. For E3 80 80 41 6E 6E 20 the front scan skips the
// three-byte ideographic space (0x3000) and stops at 3, the back scan drops the final blank and
// stops at 6, and bytes 3 to 5, "Ann", remain. Text of white space alone gives an empty string.
std::string Trim(const std::string& text)
{
    std::size_t first = 0;
    while (first < text.size()) {
        // The cap keeps a sequence cut off by the end of the text from being read past it.
        const std::size_t next = std::min(text.size(), first + SequenceLength(static_cast<unsigned char>(text[first])));
        if (!IsWhiteSpace(Decode(text, first, next))) break;
        first = next;
    }
    std::size_t last = text.size();
    while (last > first) {
        // Steps back over continuation bytes (10xxxxxx) to the lead byte, but not before first.
        std::size_t start = last - 1;
        while (start > first && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
        if (!IsWhiteSpace(Decode(text, start, last))) break;
        last = start;
    }
    return text.substr(first, last - first);
}

} // namespace

void EditNicknamePresenter::Initialize()
{
    WindowPresenter::Initialize();
    auto& locator = AppServiceLocator::Instance();
    _usersService = locator.Get<Users::IUsersService>(ServiceLocatorScope::Application);
    // The scene's presenters are initialised before the window manager registers itself.
    auto manager = locator.Get<Korrin::UI::WindowManager>(ServiceLocatorScope::Scene);
    _windowManager = manager ? manager.get() : Korrin::UI::WindowManager::Existing();
    if (auto* view = View()) {
        view->SetPresenter(this);
        view->SetInteractable(true);
        view->SetNickname(LocalNickname());
    }
}

void EditNicknamePresenter::Deinitialize()
{
    // Comes before the service is released; the coroutine holds its own references to the source
    // and the service.
    CancelSubmit();
    _usersService.reset();
    _windowManager = nullptr;
    WindowPresenter::Deinitialize();
}

void EditNicknamePresenter::HideView(Korrin::Architecture::MVP::ViewCallback callback)
{
    // The backend may already hold the new name: the call runs on and updates the local
    // profile; only this window's reaction to it (closing, a message) is dropped.
    if (_submitCts) _reactionDropped = true;
    WindowPresenter::HideView(std::move(callback));
}

// Empty when the service or the local profile is missing.
std::string EditNicknamePresenter::LocalNickname() const
{
    auto profile = _usersService ? _usersService->LocalProfile() : nullptr;
    return profile ? profile->Nickname() : std::string();
}

void EditNicknamePresenter::SubmitNickname(const std::string& rawNickname)
{
    if (_submitCts) return;
    const std::string nickname = Trim(rawNickname);
    if (nickname.empty()) {
        ShowError("Nickname cannot be empty.");
        return;
    }
    // An unchanged name closes the window without a backend call. Empty input was turned away
    // above, so a missing profile, which also reads as empty, cannot match here.
    if (nickname == LocalNickname()) {
        if (auto* view = View()) view->CloseWindow();
        return;
    }
    if (auto* view = View()) view->SetInteractable(false);
    // Both fields are set before the call, since a Submit that finishes without suspending clears
    // _submitCts itself.
    _submitCts = std::make_shared<std::stop_source>();
    _reactionDropped = false;
    Submit(nickname, _submitCts);
}

Engine::Async<void> EditNicknamePresenter::Submit(std::string nickname, std::shared_ptr<std::stop_source> source)
{
    Engine::Ref<EditNicknamePresenter> self(this);
    enum class Outcome { Accepted, Refused, Canceled, Failed, NoService } outcome = Outcome::NoService;
    std::string error;
    // The local copy keeps the service alive during the await, even if Deinitialize releases the
    // member.
    if (auto users = _usersService) {
        try {
            const bool accepted = co_await users->TrySetNicknameAsync(nickname, source->get_token());
            // A call that returns normally after a stop request still counts as cancelled,
            // whatever it returned.
            outcome = source->stop_requested() ? Outcome::Canceled : accepted ? Outcome::Accepted : Outcome::Refused;
        } catch (const Engine::OperationCanceled&) {
            outcome = Outcome::Canceled;
        } catch (const std::exception& e) {
            outcome = Outcome::Failed;
            error = e.what();
        }
    }
    // From here on the presenter is reached only through this pointer, as it may have been
    // destroyed during the await.
    EditNicknamePresenter* presenter = self.Get();
    if (!presenter) co_return;
    // A result for a cancelled submission, or one whose window was closed meanwhile, shows nothing.
    if (presenter->_reactionDropped) outcome = Outcome::Canceled;
    switch (outcome) {
    case Outcome::Accepted:
        // _submitCts is still set here, so a HideView caused by this raises _reactionDropped; the
        // outcome is already chosen, and the next submission clears the flag.
        if (auto* view = presenter->View()) view->CloseWindow();
        break;
    case Outcome::Refused: presenter->ShowError("Failed! The nickname may not be unique, or a server error occurred."); break;
    case Outcome::NoService: presenter->ShowError("Users service is not available."); break;
    case Outcome::Failed:
        Engine::Log::Warning("[EditNickname] Failed to update nickname. error=" + error);
        presenter->ShowError("Failed to update nickname.");
        break;
    case Outcome::Canceled: break;
    }
    // After CancelSubmit the member is null or belongs to a newer submission, which must not be
    // cleared by an older one.
    if (presenter->_submitCts == source) presenter->_submitCts.reset();
    if (auto* view = presenter->View()) view->SetInteractable(true);
}

void EditNicknamePresenter::ShowError(const std::string& message)
{
    auto* manager = _windowManager.Get();
    if (!manager) {
        Engine::Log::Warning("[EditNickname] " + message);
        return;
    }
    if (auto* window = manager->Open<MessageInfoPresenter>(true)) {
        window->SetTitle(ErrorTitle);
        window->SetText(message);
    }
}

// Empties the member first, so IsSubmitting is already false when the stop callbacks run; calling
// it with nothing running does nothing.
void EditNicknamePresenter::CancelSubmit()
{
    auto source = std::exchange(_submitCts, nullptr);
    if (source) source->request_stop();
}

} // namespace DragRacing::UI
