#pragma once

namespace Engine {

// Which platform the game runs on; scenes switch platform-specific parts on by it.
enum class RuntimePlatform { LinuxPlayer, Editor, Android, IPhonePlayer };

} // namespace Engine
