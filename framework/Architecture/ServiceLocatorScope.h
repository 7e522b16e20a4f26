#pragma once

namespace Korrin::Architecture {

// Application lives as long as the process; Scene is emptied whenever the active scene changes.
enum class ServiceLocatorScope { Application = 0, Scene = 1 };

} // namespace Korrin::Architecture
