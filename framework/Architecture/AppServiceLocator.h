#pragma once

#include "framework/Architecture/ScopedServiceLocator.h"

namespace Korrin::Architecture {

// The process-wide locator: made on first use and never replaced while the engine runs.
class AppServiceLocator final : public ScopedServiceLocator {
public:
    static AppServiceLocator& Instance();
};

} // namespace Korrin::Architecture
