#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace DragRacing::Cars {

// Also the order of every per-category list, record and block.
enum class UpgradeCategory : std::int32_t { Engine = 0, Transmission = 1, Clutch = 2, Intake = 3, Suspension = 4, Tires = 5, Nitro = 6 };

inline constexpr int UpgradeCategoryCount = 7;

// Every category in order, with the name content files and analytics write for it.
struct UpgradeCategoryInfo {
    UpgradeCategory Category;
    std::string_view Name;
};
inline constexpr std::array<UpgradeCategoryInfo, UpgradeCategoryCount> UpgradeCategories{{
    {UpgradeCategory::Engine, "Engine"},
    {UpgradeCategory::Transmission, "Transmission"},
    {UpgradeCategory::Clutch, "Clutch"},
    {UpgradeCategory::Intake, "Intake"},
    {UpgradeCategory::Suspension, "Suspension"},
    {UpgradeCategory::Tires, "Tires"},
    {UpgradeCategory::Nitro, "Nitro"},
}};

// Any value outside the enum reads as Engine, as the per-category records do.
constexpr std::string_view UpgradeCategoryName(UpgradeCategory category)
{
    const auto index = static_cast<std::int32_t>(category);
    return UpgradeCategories[index >= 0 && index < UpgradeCategoryCount ? static_cast<std::size_t>(index) : 0].Name;
}

constexpr std::optional<UpgradeCategory> UpgradeCategoryFromName(std::string_view name)
{
    for (const auto& info : UpgradeCategories)
        if (info.Name == name) return info.Category;
    return std::nullopt;
}

// The category's member of a record with one member per category (Engine ... Nitro); any value
// outside the enum gives Engine.
template <class Record>
constexpr auto& ByCategory(Record& record, UpgradeCategory category)
{
    switch (category) {
    case UpgradeCategory::Transmission: return record.Transmission;
    case UpgradeCategory::Clutch: return record.Clutch;
    case UpgradeCategory::Intake: return record.Intake;
    case UpgradeCategory::Suspension: return record.Suspension;
    case UpgradeCategory::Tires: return record.Tires;
    case UpgradeCategory::Nitro: return record.Nitro;
    case UpgradeCategory::Engine: break;
    }
    return record.Engine;
}

} // namespace DragRacing::Cars
