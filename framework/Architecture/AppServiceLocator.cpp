#include "framework/Architecture/AppServiceLocator.h"

#include <memory>

#include "engine/core/Runtime.h"

namespace Korrin::Architecture {

namespace {
// Kept in the engine runtime, not in a static, so each run (and each test) starts with its own.
struct Holder {
    std::unique_ptr<AppServiceLocator> _instance;
};
} // namespace

AppServiceLocator& AppServiceLocator::Instance()
{
    auto& holder = Engine::Runtime::Current().Global<Holder>();
    if (!holder._instance) holder._instance = std::make_unique<AppServiceLocator>();
    return *holder._instance;
}

} // namespace Korrin::Architecture
