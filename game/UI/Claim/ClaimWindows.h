#pragma once

#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/Core/Game.h"
#include "framework/UI/WindowManager.h"

namespace DragRacing::UI::Claim {

// A claim window can be opened only when the scene's window manager has one of that type
// waiting in its pool, set up (initialised, with its view): an open one (another claim) is not
// there, nor one whose scene is still starting.
template <class T>
bool ClaimWindowAvailable()
{
    auto* manager = Korrin::UI::WindowManager::Existing();
    if (!manager) return false;
    auto* pool = manager->_windowPoolParent.Get();
    T* window = pool ? pool->template GetComponentInChildren<T>(true) : nullptr;
    return window && window->Initialized() && window->HasView();
}

// The same for a claim that waits for a free window (queued behind another, or offered again
// after its window went): never a window its scene keeps for the claims it opens itself.
template <class T>
bool WaitingClaimWindowAvailable()
{
    if (!ClaimWindowAvailable<T>()) return false;
    return Korrin::UI::WindowManager::Existing()->_windowPoolParent.Get()->template GetComponentInChildren<T>(true)->_takesWaitingClaims;
}

// Whether the scene has a claim window of that type at all, free or open: a claim asked for
// here is shown sooner or later; without one it could never be confirmed.
template <class T>
bool ClaimWindowInScene()
{
    auto* manager = Korrin::UI::WindowManager::Existing();
    if (!manager) return false;
    for (auto* parent : {manager->_windowPoolParent.Get(), manager->_windowStackParent.Get()})
        if (parent && parent->template GetComponentInChildren<T>(true)) return true;
    return false;
}

// Opened additively over whatever is open; none when ClaimWindowAvailable is false.
template <class T>
T* OpenClaimWindow()
{
    auto* manager = Korrin::UI::WindowManager::Existing();
    return manager && ClaimWindowAvailable<T>() ? manager->template Open<T>(true) : nullptr;
}

// Closes the focused window (the claim window, which confirmed) and then calls back.
inline void CloseClaimWindow(Korrin::UI::WindowManager::Callback callback = {})
{
    auto* manager = Korrin::UI::WindowManager::Existing();
    if (manager) {
        manager->CloseFocusedWindow(std::move(callback), true);
    } else if (callback) {
        callback();
    }
}

namespace Detail {

template <class T>
bool StillShowing(const Engine::Ref<T>& window, std::uint64_t claimId)
{
    auto* manager = Korrin::UI::WindowManager::Existing();
    T* open = window.Get();
    return open && manager && open->ClaimId() == claimId && manager->IsOpened(open);
}

// Waits on the Game (it outlives screens and scenes) for a free window, shows the claim, and
// shows it again in the next free window whenever its window goes without the confirmation.
template <class T>
Engine::Routine ShowClaimRoutine(std::function<bool()> wanted, std::function<void(T&, std::function<void()>)> bind,
                                 std::function<void()> confirmed)
{
    auto done = std::make_shared<bool>(false);
    std::function<void()> once = [done, confirmed] {
        if (*done) return;
        *done = true;
        if (confirmed) confirmed();
    };
    const Engine::WaitUntil windowFree{[wanted] { return (wanted && !wanted()) || WaitingClaimWindowAvailable<T>(); }};
    for (;;) {
        // Shown at once when the window is free; otherwise from the frame it is.
        if (!windowFree.condition()) {
            co_await windowFree;
            continue;
        }
        if (wanted && !wanted()) co_return;
        T* window = OpenClaimWindow<T>();
        if (!window) continue;
        bind(*window, once);
        if (*done) co_return;
        const Engine::WaitUntil gone{[done, shown = Engine::Ref<T>(window), claimId = window->ClaimId()] {
            return *done || !StillShowing(shown, claimId);
        }};
        co_await gone;
        if (*done) co_return;
    }
}

} // namespace Detail

// Shows one claim in a window of type T and keeps it shown until the player confirms it:
// while another claim holds the window this one queues behind it, and a window that goes
// without the confirmation (closed with its scene) is opened on the claim again as soon as one
// is free. Only a window that takes waiting claims shows it (the race scene keeps its own).
// `bind` gives the window its data and the confirm action (SetData); `confirmed` runs once.
// `wanted`, when given and false, drops the claim (its owner is gone).
template <class T>
void ShowClaim(std::function<void(T&, std::function<void()>)> bind, std::function<void()> confirmed,
               std::function<bool()> wanted = {})
{
    auto* game = Korrin::Core::Game::Instance();
    if (game) game->StartRoutine(Detail::ShowClaimRoutine<T>(std::move(wanted), std::move(bind), std::move(confirmed)));
}

} // namespace DragRacing::UI::Claim
