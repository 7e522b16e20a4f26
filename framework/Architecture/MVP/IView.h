/*
 * The contract for driving a view: set it up with the locator, switch it on or off with an
 * optional completion callback, and follow its ShowState by value or by event.
 */
#pragma once

#include "engine/core/Event.h"
#include "framework/Architecture/MVP/ShowState.h"
#include "framework/Architecture/MVP/ViewCallback.h"
#include "framework/Architecture/ScopedServiceLocator.h"

namespace Korrin::Architecture::MVP {

class IView {
public:
    virtual ~IView() = default;
    virtual Engine::Event<ShowState>& OnStateChanged() = 0;
    virtual ShowState State() const = 0;
    virtual void InvokeInitialization(ScopedServiceLocator& serviceLocator) = 0;
    virtual void InvokeDeinitialization() = 0;
    virtual void SetActive(bool value, ViewCallback callback = {}) = 0;
};

} // namespace Korrin::Architecture::MVP
