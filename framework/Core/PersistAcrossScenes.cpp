/*
 * Hands the component's own object to the runtime's DontDestroyOnLoad as it wakes.
 */
#include "framework/Core/PersistAcrossScenes.h"

#include "engine/core/Runtime.h"

namespace Korrin::Core {

void PersistAcrossScenes::OnWake() { Engine::Runtime::Current().DontDestroyOnLoad(GetGameObject()); }

} // namespace Korrin::Core
