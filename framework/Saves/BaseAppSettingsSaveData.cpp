#include "framework/Saves/BaseAppSettingsSaveData.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace Korrin::Saves {

namespace {

// A number the member's type can't hold (1e300 as a float, 2^40 as an int) would become
// infinity or wrap; infinity then writes as null and the next read fails, so it is refused
// here and the record counts as damaged.
float FiniteFloat(const nlohmann::ordered_json& json, const char* name, float fallback)
{
    auto it = json.find(name);
    if (it == json.end()) return fallback;
    const double value = it->get<double>();
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
        throw std::out_of_range(std::string("'") + name + "' is not a float");
    return static_cast<float>(value);
}

std::int32_t Int32(const nlohmann::ordered_json& json, const char* name, std::int32_t fallback)
{
    auto it = json.find(name);
    if (it == json.end()) return fallback;
    // A fraction would be cut and a huge one is past any int: only whole numbers are read.
    if (it->is_number_float()) throw std::out_of_range(std::string("'") + name + "' is not a whole number");
    if (!it->is_number_integer()) return it->get<std::int32_t>(); // throws the reader's own type error
    if (it->is_number_unsigned() ? it->get<std::uint64_t>() > std::uint64_t{std::numeric_limits<std::int32_t>::max()}
                                 : it->get<std::int64_t>() < std::numeric_limits<std::int32_t>::min() ||
                                       it->get<std::int64_t>() > std::numeric_limits<std::int32_t>::max())
        throw std::out_of_range(std::string("'") + name + "' is out of range");
    return it->get<std::int32_t>();
}

} // namespace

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
    data.Version = Int32(json, "Version", data.Version);
    data.SoundVolume = FiniteFloat(json, "SoundVolume", data.SoundVolume);
    data.MusicVolume = FiniteFloat(json, "MusicVolume", data.MusicVolume);
    data.Vibrations = json.value("Vibrations", data.Vibrations);
    data.QualitySettings = Int32(json, "QualitySettings", data.QualitySettings);
}

} // namespace Korrin::Saves
