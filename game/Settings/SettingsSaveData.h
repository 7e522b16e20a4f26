#pragma once

#include "framework/Saves/BaseAppSettingsSaveData.h"

namespace DragRacing::Settings {

// The game's settings record base; adds nothing to the framework's.
class SettingsSaveData : public Korrin::Saves::BaseAppSettingsSaveData {};

} // namespace DragRacing::Settings
