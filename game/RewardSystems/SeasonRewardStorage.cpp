/*
 * Loads the season entries from JSON and looks up their assets by id. Loading accepts repeated ids
 * and unset assets; both are reported later, when a lookup meets them. The three getters share one
 * search that differs in the member read, the test for a set asset and the messages.
 */
#include "game/RewardSystems/SeasonRewardStorage.h"

#include <nlohmann/json.hpp>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "framework/Core/ContentFiles.h"
#include "framework/Core/ContentError.h"
#include "framework/Core/ContentReader.h"

namespace DragRacing::RewardSystems {

namespace {

// Algorithms 3: the first entry with the id whose asset is set.
template <class Asset, class IsSet>
std::optional<Asset> Find(const std::vector<SeasonRewardStorageEntry>& entries, std::int32_t id, Asset SeasonRewardStorageEntry::*member,
                          IsSet isSet, const char* duplicate, const char* missing)
{
    // The scan goes on after a hit so that duplicates are still counted. For entries (7, unset),
    // (7, "a"), (7, "b") it returns "a", with withId at 3.
    int withId = 0;
    std::optional<Asset> found;
    for (const auto& entry : entries) {
        if (entry.Id != id) continue;
        ++withId;
        if (!found && isSet(entry.*member)) found = entry.*member;
    }
    // Logged even when only one of the duplicates has the asset, since the count ignores what is
    // set.
    if (withId > 1) Engine::Log::Error(Engine::Format(duplicate, id));
    if (!found) Engine::Log::Warning(Engine::Format(missing, id));
    return found;
}

} // namespace

std::shared_ptr<RewardSystemData> SeasonRewardStorage::GetRewardsById(std::int32_t id) const
{
    auto found = Find(Entries, id, &SeasonRewardStorageEntry::RewardSystemData, [](const auto& data) { return data != nullptr; },
                      "[SeasonRewardStorage] Duplicate entries found for id {0}. Using the first valid reward asset.",
                      "[SeasonRewardStorage] RewardSystemData not found for id {0}.");
    // Flattens the optional, so a miss is a null pointer to the caller.
    return found ? *found : nullptr;
}

std::optional<std::string> SeasonRewardStorage::GetLogoById(std::int32_t id) const
{
    // Each getter searches on its own, so with duplicate ids the logo can come from a different
    // entry than the rewards or the background.
    return Find(Entries, id, &SeasonRewardStorageEntry::Logo, [](const std::string& key) { return !key.empty(); },
                "[SeasonRewardStorage] Duplicate entries found for id {0}. Using the first valid Logo.",
                "[SeasonRewardStorage] Logo not found for id {0}.");
}

std::optional<std::string> SeasonRewardStorage::GetBackgroundById(std::int32_t id) const
{
    return Find(Entries, id, &SeasonRewardStorageEntry::Background, [](const std::string& key) { return !key.empty(); },
                "[SeasonRewardStorage] Duplicate entries found for id {0}. Using the first valid Background.",
                "[SeasonRewardStorage] Background not found for id {0}.");
}

std::shared_ptr<SeasonRewardStorage> SeasonRewardStorage::Load(const nlohmann::json& json, const RewardSystemData::Databases& databases,
                                                               const std::string& fileName)
{
    auto storage = std::make_shared<SeasonRewardStorage>();
    const Korrin::Core::ContentReader file(fileName);
    // A missing list is allowed and gives an empty storage; a value of another type must be
    // refused before the loop treats it as a list.
    file.Require(json.is_object() && (!json.contains("Entries") || json.at("Entries").is_array()), "expected an object with an \"Entries\" list");
    const Korrin::Core::ContentReader entries = file.List("Entries");
    for (const auto& entry : json.value("Entries", nlohmann::json::array())) {
        // Until the id is read, errors are placed by index. The size serves as that index because
        // each pass either appends one entry or throws.
        const Korrin::Core::ContentReader at = entries.Position(storage->Entries.size());
        SeasonRewardStorageEntry season;
        season.Id = at.Required<std::int32_t>(entry, "Id");
        const Korrin::Core::ContentReader r = entries.Record(season.Id);
        season.Logo = r.Optional(entry, "Logo", std::string());
        season.Background = r.Optional(entry, "Background", std::string());
        // Without this member the pointer stays null, which GetRewardsById skips as unset.
        if (entry.contains("RewardSystemData")) season.RewardSystemData = RewardSystemData::Load(entry.at("RewardSystemData"), databases, r);
        storage->Entries.push_back(std::move(season));
    }
    return storage;
}

std::shared_ptr<SeasonRewardStorage> SeasonRewardStorage::LoadFromContent(const RewardSystemData::Databases& databases)
{
    return Load(Korrin::Core::ContentFiles::ReadJson(ContentFile), databases, ContentFile);
}

} // namespace DragRacing::RewardSystems
