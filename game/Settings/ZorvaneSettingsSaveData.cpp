/*
 * Converts the settings record to and from JSON: the base part goes through the framework's
 * functions, then the two fields of this class are handled under their own keys.
 */
#include "game/Settings/ZorvaneSettingsSaveData.h"

namespace DragRacing::Settings {

void to_json(nlohmann::ordered_json& json, const ZorvaneSettingsSaveData& data)
{
    Korrin::Saves::to_json(json, static_cast<const Korrin::Saves::BaseAppSettingsSaveData&>(data));
    json["MPH"] = data.MPH;
    json["DayCycle"] = data.DayCycle;
}

void from_json(const nlohmann::ordered_json& json, ZorvaneSettingsSaveData& data)
{
    Korrin::Saves::from_json(json, static_cast<Korrin::Saves::BaseAppSettingsSaveData&>(data));
    data.MPH = json.value("MPH", data.MPH);
    data.DayCycle = json.value("DayCycle", data.DayCycle);
}

} // namespace DragRacing::Settings
