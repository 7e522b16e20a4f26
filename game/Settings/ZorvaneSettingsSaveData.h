#pragma once

#include <nlohmann/json.hpp>

#include "game/Settings/SettingsSaveData.h"

namespace DragRacing::Settings {

// The settings record kept as JSON in the preferences store: volumes, vibrations, the speed
// unit and the race scenes' day/night cycle.
class ZorvaneSettingsSaveData : public SettingsSaveData {
public:
    bool MPH = false;
    bool DayCycle = true;
};

void to_json(nlohmann::ordered_json& json, const ZorvaneSettingsSaveData& data);
// Members missing from the text keep their defaults; a member of the wrong type throws.
void from_json(const nlohmann::ordered_json& json, ZorvaneSettingsSaveData& data);

} // namespace DragRacing::Settings
