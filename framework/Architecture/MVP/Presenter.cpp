/*
 * Runs set-up and teardown through a tree of presenters, with a flag that ignores repeated calls
 * and allows a fresh initialisation after a teardown.
 */
#include "framework/Architecture/MVP/Presenter.h"

namespace Korrin::Architecture::MVP {

void Presenter::SetIsShowed(bool value)
{
    if (_isShowed == value) return;
    _isShowed = value;
    OnIsShowedChanged.Raise(value);
}

void Presenter::InvokeInitialization(ScopedServiceLocator& serviceLocator)
{
    if (_initialized) return;
    _serviceLocator = &serviceLocator;
    // Called for its effect: PresenterOf caches the view here, and its Initialize hook then reads
    // that cached view.
    GetView();
    for (auto& nested : _nestedPresenters)
        if (Presenter* p = nested.Get()) p->InvokeInitialization(serviceLocator);
    Initialize();
    _initialized = true;
}

void Presenter::InvokeDeinitialization()
{
    if (!_initialized) return;
    // Same order as initialisation, not reversed.
    for (auto& nested : _nestedPresenters)
        if (Presenter* p = nested.Get()) p->InvokeDeinitialization();
    Deinitialize();
    _initialized = false;
}

} // namespace Korrin::Architecture::MVP
