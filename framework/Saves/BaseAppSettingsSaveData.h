#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

#include "framework/Saves/BaseSaveData.h"

namespace Korrin::Saves {

// The application settings every game has; stored as JSON under its declared names.
class BaseAppSettingsSaveData : public BaseSaveData {
public:
    float SoundVolume = 0.0f;
    float MusicVolume = 0.0f;
    bool Vibrations = false;
    std::int32_t QualitySettings = 0;
};

// Members missing from the text keep their defaults, so an older record still reads.
void to_json(nlohmann::ordered_json& json, const BaseAppSettingsSaveData& data);
void from_json(const nlohmann::ordered_json& json, BaseAppSettingsSaveData& data);

} // namespace Korrin::Saves
