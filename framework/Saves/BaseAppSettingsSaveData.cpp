#include "framework/Saves/BaseAppSettingsSaveData.h"

namespace Korrin::Saves {

void to_json(nlohmann::ordered_json& json, const BaseAppSettingsSaveData& data)
{
    json["Version"] = data.Version;
    json["SoundVolume"] = data.SoundVolume;
    json["MusicVolume"] = data.MusicVolume;
    json["Vibrations"] = data.Vibrations;
    json["QualitySettings"] = data.QualitySettings;
}

void from_json(const nlohmann::ordered_json& json, BaseAppSettingsSaveData& data)
{
    data.Version = json.value("Version", data.Version);
    data.SoundVolume = json.value("SoundVolume", data.SoundVolume);
    data.MusicVolume = json.value("MusicVolume", data.MusicVolume);
    data.Vibrations = json.value("Vibrations", data.Vibrations);
    data.QualitySettings = json.value("QualitySettings", data.QualitySettings);
}

} // namespace Korrin::Saves
