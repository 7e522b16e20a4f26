/*
 * Ties the saved layout to the window's life: each show applies it and each hide stores it.
 * Without a binder the window still opens and closes.
 */
#include "game/UI/Controls/ControllsPresenter.h"

namespace DragRacing::UI {

void ControllsPresenter::ShowView(Korrin::Architecture::MVP::ViewCallback callback)
{
    WindowPresenter::ShowView(std::move(callback));
    if (auto* binder = _controlLayoutProfileBinder.Get()) binder->ApplyProfileWithOverrides();
}

void ControllsPresenter::HideView(Korrin::Architecture::MVP::ViewCallback callback)
{
    WindowPresenter::HideView(std::move(callback));
    if (auto* binder = _controlLayoutProfileBinder.Get()) binder->SaveOverridesToPreferences();
}

void ControllsPresenter::ResetControllsToDefault()
{
    auto* binder = _controlLayoutProfileBinder.Get();
    if (!binder) return;
    // Must come before applying, which would otherwise load the stored changes again.
    binder->ClearOverrides();
    binder->ApplyProfileWithOverrides();
}

} // namespace DragRacing::UI
