/*
 * Turns the player's progress record into a byte stream and back. Both directions are one fixed
 * list of fields with no tags or lengths put between the sections, so reading must follow the
 * order of writing exactly. Writing uses the newest version; reading takes the version from the
 * first four bytes and lets it decide which sections are present, giving the absent ones default
 * values. The byte-vector overloads wrap the stream ones, and on loading they also record leftover
 * bytes and damaged quest state.
 */
#include "game/Saves/SlotSharedSaveData.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/io/EndOfStream.h"
#include "game/Saves/NewerSaveVersionError.h"

namespace DragRacing::Saves {

namespace {

// Five placeholder bytes, four for the integer and one for the byte; ReadReserved must skip
// exactly as many, or the sections after them are read out of place.
void WriteReserved(Engine::BinaryWriter& writer)
{
    writer.WriteInt32(0);
    writer.WriteByte(0);
}

void ReadReserved(Engine::BinaryReader& reader)
{
    reader.ReadInt32();
    reader.ReadByte();
}

} // namespace

std::vector<std::uint8_t> SlotSharedSaveData::Serialize() const
{
    Engine::BinaryWriter writer;
    // Writing stamps the record (version, save time); records are never truly const objects.
    const_cast<SlotSharedSaveData*>(this)->Serialize(writer);
    return writer.Take();
}

void SlotSharedSaveData::Serialize(Engine::BinaryWriter& writer)
{
    Version = SERIALIZE_VERSION;
    IsEmpty = false;
    // A record that already has a time keeps it, so writing a loaded record again does not make it
    // look newer.
    if (SaveCreated.Ticks() == 0) SaveCreated = Engine::Time::UtcNow();

    writer.WriteInt32(Version);
    writer.WriteInt32(CurrentSlot);
    writer.WriteInt64(SaveCreated.Ticks());
    // Absence is not stored: after a load both ids hold a value, even if they were unset when
    // written.
    writer.WriteString(SnapshotId.value_or(std::string()));
    writer.WriteString(BaseCloudSnapshotId.value_or(std::string()));

    // A null map is written as a count of zero, so it reads back as an empty map.
    writer.WriteInt32(AnalyticsCounters ? static_cast<std::int32_t>(AnalyticsCounters->size()) : 0);
    if (AnalyticsCounters)
        for (const auto& [id, value] : *AnalyticsCounters) {
            writer.WriteInt32(static_cast<std::int32_t>(id));
            writer.WriteInt32(value);
        }
    writer.WriteInt32(static_cast<std::int32_t>(AccountInventory.size()));
    for (const auto& item : AccountInventory) item.Serialize(writer);
    writer.WriteInt32(static_cast<std::int32_t>(AccountTags.size()));
    for (const auto& [id, count] : AccountTags) {
        writer.WriteInt32(id);
        writer.WriteInt32(count);
    }
    writer.WriteInt32(static_cast<std::int32_t>(AccountAttributes.size()));
    for (const auto& [id, value] : AccountAttributes) {
        writer.WriteInt32(id);
        writer.WriteSingle(value);
    }

    Garage.Serialize(writer);
    TrophyRoad.Serialize(writer);
    DailyLogin.Serialize(writer);
    FuelService.Serialize(writer);
    WriteReserved(writer); // A
    WriteReserved(writer); // B: added in 12, yet placed before the users record
    UsersService.Serialize(writer);
    OnlineTicketService.Serialize(writer);
    RedeemCode.Serialize(writer);
    OnlineService.Serialize(writer);
    DailySeasonQuests.Serialize(writer);
    WeeklySeasonQuests.Serialize(writer);
    Season.Serialize(writer);
    FeaturedShop.Serialize(writer);
}

void SlotSharedSaveData::Load(const std::vector<std::uint8_t>& bytes)
{
    _damageReadPast.clear();
    Engine::BinaryReader reader(bytes);
    Load(reader);
    _unreadBytes = reader.Remaining();
    // The quest services start a quest whose state can't be read afresh: the file is not whole.
    if (auto damage = DailySeasonQuests.DamagedQuestState(); !damage.empty())
        _damageReadPast = "in the daily season quests, " + damage;
    else if (auto weekly = WeeklySeasonQuests.DamagedQuestState(); !weekly.empty())
        _damageReadPast = "in the weekly season quests, " + weekly;
}

void SlotSharedSaveData::Load(Engine::BinaryReader& reader)
{
    auto version = reader.ReadInt32();
    if (version > SERIALIZE_VERSION) throw NewerSaveVersionError(version, SERIALIZE_VERSION);
    // No build ever wrote one: damage, not a very old save to be read with every section missing.
    if (version < 0) throw Engine::InvalidDataError("The save has the negative version " + std::to_string(version) + ".");
    Version = version;
    CurrentSlot = reader.ReadInt32();

    // Version 6 and older hold no time, so they take the moment of loading. The clamp keeps a
    // damaged tick count within what DateTime can represent.
    if (version >= 7)
        SaveCreated = Engine::DateTime(std::clamp(reader.ReadInt64(), Engine::DateTime::MinTicks, Engine::DateTime::MaxTicks),
                                       Engine::DateTimeKind::Utc);
    else
        SaveCreated = Engine::Time::UtcNow();
    if (version >= 9) {
        SnapshotId = reader.ReadString();
        BaseCloudSnapshotId = reader.ReadString();
    } else {
        SnapshotId = std::string();
        BaseCloudSnapshotId = std::string();
    }

    // Counts are checked against what is left before anything is allocated; a key that
    // occurs twice keeps its first value.
    auto counters = std::make_shared<CounterMap>();
    // 8 is the size of one entry, a four-byte id and a four-byte value; the tags and attributes
    // below use the same figure. The loop fills a new map and then replaces the pointer, so a map
    // shared with this record before the load is left untouched.
    for (auto n = reader.ReadCount(8); n > 0; --n) {
        auto id = static_cast<Analytics::CounterID>(reader.ReadInt32());
        auto value = reader.ReadInt32();
        counters->emplace(id, value);
    }
    AnalyticsCounters = counters;

    AccountInventory.clear();
    auto items = reader.ReadCount(Korrin::RPG::Items::ItemSaveData::SerializedSize);
    AccountInventory.reserve(static_cast<std::size_t>(items));
    for (; items > 0; --items) AccountInventory.push_back(Korrin::RPG::Items::ItemSaveData::Load(reader));
    AccountTags.clear();
    for (auto n = reader.ReadCount(8); n > 0; --n) {
        auto id = reader.ReadInt32();
        auto count = reader.ReadInt32();
        AccountTags.emplace(id, count);
    }
    AccountAttributes.clear();
    for (auto n = reader.ReadCount(8); n > 0; --n) {
        auto id = reader.ReadInt32();
        auto value = reader.ReadSingle();
        AccountAttributes.emplace(id, value);
    }

    Garage = Cars::GarageSaveData::Load(reader);
    TrophyRoad = RewardSystems::BaseRewardsSystemSaveData::Load(reader);
    // Sections come in the order of writing, not of version. A version 9 file supplies login,
    // fuel, one reserved block, users, tickets, redeem codes and online state, while the season
    // and shop sections fall back to defaults.
    DailyLogin = version >= 1 ? RewardSystems::DailyLoginSaveData::Load(reader) : RewardSystems::DailyLoginSaveData();
    FuelService = version >= 2 ? Services::FuelServiceSaveData::Load(reader) : Services::FuelServiceSaveData();
    if (version >= 3) ReadReserved(reader);
    // Version 11 has 5 reserved bytes here and version 12 has 10; without this test the users
    // record would be read 5 bytes too late in files of versions 4 to 11.
    if (version >= 12) ReadReserved(reader);
    UsersService = version >= 4 ? Users::UsersServiceSaveData::Load(reader) : Users::UsersServiceSaveData();
    OnlineTicketService =
        version >= 5 ? Services::OnlineTicketServiceSaveData::Load(reader) : Services::OnlineTicketServiceSaveData();
    RedeemCode = version >= 6 ? Services::RedeemCodeSaveData::Load(reader) : Services::RedeemCodeSaveData();
    OnlineService = version >= 8 ? Services::Online::OnlineServiceSaveData::Load(reader)
                                 : Services::Online::OnlineServiceSaveData();
    if (version >= 10) {
        DailySeasonQuests = Quests::DailySeasonQuestsServiceSaveData::Load(reader);
        WeeklySeasonQuests = Quests::WeeklySeasonQuestsServiceSaveData::Load(reader);
        Season = RewardSystems::SeasonSaveData::Load(reader);
    } else {
        DailySeasonQuests = {};
        WeeklySeasonQuests = {};
        Season = {};
    }
    FeaturedShop = version >= 11 ? Services::FeaturedShopSaveData::Load(reader) : Services::FeaturedShopSaveData();
    // Reached only once the whole record is read; a load that throws earlier leaves this flag
    // alone, though some fields may already be replaced.
    IsEmpty = false;
}

std::optional<std::int32_t> SlotSharedSaveData::PeekVersion(std::span<const std::uint8_t> bytes)
{
    // Too short for the four version bytes. A negative or newer number is returned as it stands.
    if (bytes.size() < 4) return std::nullopt;
    Engine::BinaryReader reader(bytes);
    return reader.ReadInt32();
}

} // namespace DragRacing::Saves
