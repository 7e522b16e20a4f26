#pragma once

#include <functional>

namespace Korrin::Architecture::MVP {

// What a show or hide request calls when it has finished; may be empty.
using ViewCallback = std::function<void()>;

} // namespace Korrin::Architecture::MVP
