/*
 * The contract through which a presenter is initialised with a service locator, torn down, and
 * asked to show or hide its view; the callback of a show or hide is optional.
 */
#pragma once

#include "engine/core/Transform.h"
#include "framework/Architecture/MVP/IView.h"
#include "framework/Architecture/MVP/ViewCallback.h"
#include "framework/Architecture/ScopedServiceLocator.h"

namespace Korrin::Architecture::MVP {

class IPresenter {
public:
    virtual ~IPresenter() = default;
    virtual Engine::Transform& Transform() const = 0;
    virtual void InvokeInitialization(ScopedServiceLocator& serviceLocator) = 0;
    virtual void InvokeDeinitialization() = 0;
    virtual IView* GetView() = 0;
    virtual void ShowView(ViewCallback callback = {}) = 0;
    virtual void HideView(ViewCallback callback = {}) = 0;
};

} // namespace Korrin::Architecture::MVP
