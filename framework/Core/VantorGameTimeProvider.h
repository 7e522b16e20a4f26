#pragma once

#include "framework/Core/IGameTimeProvider.h"

namespace Korrin::Core {

// The engine's scaled time since start: it stops while the time scale is 0.
class VantorGameTimeProvider final : public IGameTimeProvider {
public:
    double Time() const override;

    // A new clock as IGameTimeProvider in the Application scope under "", replacing any earlier.
    static void InitializeAsDefaultApplicationTimeProvider();
};

} // namespace Korrin::Core
