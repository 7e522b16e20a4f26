#pragma once

#include "framework/UI/WindowManager.h"

namespace DragRacing::UI::Claim {

// A claim window can be opened only when the scene's window manager has one of that type
// waiting in its pool: an open one (a double tap, another claim) is not there. Whoever takes a
// payment before its claim window asks first, so a purchase that could never be confirmed is
// refused before anything is taken.
template <class T>
bool ClaimWindowAvailable()
{
    auto* manager = Korrin::UI::WindowManager::Existing();
    if (!manager) return false;
    auto* pool = manager->_windowPoolParent.Get();
    return pool && pool->template GetComponentInChildren<T>(true) != nullptr;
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

} // namespace DragRacing::UI::Claim
