#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"
#include "framework/Storage/IBinaryData.h"
#include "framework/RPG/ItemSaveData.h"
#include "framework/Saves/BaseSlotSharedSaveData.h"
#include "game/Analytics/CounterID.h"
#include "game/Cars/GarageSaveData.h"
#include "game/Quests/DailySeasonQuestsServiceSaveData.h"
#include "game/Quests/WeeklySeasonQuestsServiceSaveData.h"
#include "game/RewardSystems/BaseRewardsSystemSaveData.h"
#include "game/RewardSystems/DailyLoginSaveData.h"
#include "game/RewardSystems/SeasonSaveData.h"
#include "game/Services/FeaturedShopSaveData.h"
#include "game/Services/FuelServiceSaveData.h"
#include "game/Services/OnlineTicketServiceSaveData.h"
#include "game/Services/Online/OnlineServiceSaveData.h"
#include "game/Services/RedeemCodeSaveData.h"
#include "game/Users/UsersServiceSaveData.h"

namespace DragRacing::Saves {

// The player's progress: save time and cloud lineage, the account's wallet, flags and counters,
// and one section per persistent service, in a fixed order. Written whole at the newest
// version; every older version reads, each section present from the version that added it.
class SlotSharedSaveData final : public Korrin::Saves::BaseSlotSharedSaveData, public Korrin::Storage::IBinaryData {
public:
    // 13: the redeem-code record carries the rewards of used codes not yet confirmed; an older
    // build refuses the save instead of misreading the longer record.
    static constexpr std::int32_t SERIALIZE_VERSION = 13;

    using CounterMap = std::map<Analytics::CounterID, std::int32_t>;

    bool IsEmpty = true;
    Engine::DateTime SaveCreated; // the zero time until written or read
    std::optional<std::string> SnapshotId;
    std::optional<std::string> BaseCloudSnapshotId;
    // The analytics service's own map when the save manager builds the record.
    std::shared_ptr<CounterMap> AnalyticsCounters = std::make_shared<CounterMap>();
    std::vector<Korrin::RPG::Items::ItemSaveData> AccountInventory;
    std::map<std::int32_t, std::int32_t> AccountTags;      // tag id -> count
    std::map<std::int32_t, float> AccountAttributes;       // attribute id -> base value
    Cars::GarageSaveData Garage;
    RewardSystems::BaseRewardsSystemSaveData TrophyRoad;
    RewardSystems::DailyLoginSaveData DailyLogin;
    RewardSystems::SeasonSaveData Season;
    Services::FuelServiceSaveData FuelService;
    Users::UsersServiceSaveData UsersService;
    Services::OnlineTicketServiceSaveData OnlineTicketService;
    Services::RedeemCodeSaveData RedeemCode;
    Services::Online::OnlineServiceSaveData OnlineService;
    Quests::DailySeasonQuestsServiceSaveData DailySeasonQuests;
    Quests::WeeklySeasonQuestsServiceSaveData WeeklySeasonQuests;
    Services::FeaturedShopSaveData FeaturedShop;

    std::int32_t SerializeVersion() const override { return SERIALIZE_VERSION; }
    // The newest format; stamps SaveCreated with the current UTC time when it is unset.
    std::vector<std::uint8_t> Serialize() const override;
    // Any version from 0 to 13. A short or malformed stream (a negative version included)
    // throws EndOfStream; a newer version throws NewerSaveVersionError.
    void Load(const std::vector<std::uint8_t>& bytes) override;
    std::size_t UnreadBytes() const override { return _unreadBytes; }
    // A season quest whose saved state can't be read (its service starts it afresh).
    std::string DamageReadPast() const override { return _damageReadPast; }

    void Serialize(Engine::BinaryWriter& writer);
    void Load(Engine::BinaryReader& reader);

    // The version a stream says it has, or nothing when it is too short to say.
    static std::optional<std::int32_t> PeekVersion(std::span<const std::uint8_t> bytes);

private:
    std::size_t _unreadBytes = 0;
    std::string _damageReadPast;
};

} // namespace DragRacing::Saves
