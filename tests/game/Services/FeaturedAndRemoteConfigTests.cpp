/*
 * Checks how remote season and offer settings are compared, and how the featured shop turns stored
 * JSON offers into usable ones. Stored entries go through a provider that resolves item and pack
 * ids with the fixture's lookups, drops what is invalid with a log line, and serves the rest by
 * section or by id. An override set on the shared config section reaches a living provider and
 * changes its offers. The last tests save the moments at which offers were shown and load them
 * into a second provider.
 */
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"
#include "framework/Core/ContentError.h"
#include "framework/RPG/ItemEntity.h"
#include "framework/RPG/RPGTagEntity.h"
#include "framework/VantorServices/RemoteConfig/RemoteConfigSection.h"
#include "game/Services/FeaturedShopOfferProvider.h"
#include "game/Services/FeaturedShopOfferRecords.h"
#include "game/Services/FeaturedShopStorage.h"
#include "game/Services/ZorvaneRemoteConfig.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ScopedTimeZone.h"

namespace {

using namespace DragRacing;
using namespace DragRacing::Services;
using Korrin::VantorServices::RemoteConfig::RemoteConfigSection;
using RewardSystems::SeasonConfigData;

using Comparer = ZorvaneRemoteConfig::SeasonConfigComparer;
using OverridesComparer = ZorvaneRemoteConfig::FeaturedShopOfferOverridesConfigComparer;

// A device an hour east of UTC.
class EastOfUtc : public Testing::ScopedTimeZone {
public:
    // In this POSIX form the number is what must be added to local time to reach UTC, so minus one
    // means an hour ahead. There is no daylight rule, so March and May dates both stay at one
    // hour.
    EastOfUtc() : ScopedTimeZone("CET-1") {}
};

TEST(SeasonConfigComparer, UnmarkedTimesAreTheDevicesLocalClock)
{
    const Engine::DateTime start(2026, 3, 1, 12, 0, 0, 0, Engine::DateTimeKind::Utc);
    SeasonConfigData a{"s1", 4, start, start.AddDays(30)};
    SeasonConfigData b = a;
    // SpecifyKind changes the label and leaves the clock reading alone, so b says 12:00 without
    // naming a zone. Which moment that is depends on the device's zone, set in the steps below.
    b.StartUtc = Engine::DateTime::SpecifyKind(a.StartUtc, Engine::DateTimeKind::Unspecified);
    {
        Testing::ScopedTimeZone utc("UTC0");
        EXPECT_TRUE(Comparer::Instance->Equals(&a, &b)) << "the same clock reading on a device at UTC";
        EXPECT_EQ(Comparer::Instance->GetHashCode(&a), Comparer::Instance->GetHashCode(&b));
    }
    // Stays in force to the end of the test, so the text forms further down are read in this zone
    // too.
    EastOfUtc zone;
    EXPECT_FALSE(Comparer::Instance->Equals(&a, &b)) << "12:00 here is 11:00 UTC";
    // 13:00 local is 12:00 UTC, the same moment as a's start. Equal values must also hash alike,
    // which is why both are checked.
    b.StartUtc = Engine::DateTime::SpecifyKind(a.StartUtc.AddHours(1), Engine::DateTimeKind::Unspecified);
    EXPECT_TRUE(Comparer::Instance->Equals(&a, &b));
    EXPECT_EQ(Comparer::Instance->GetHashCode(&a), Comparer::Instance->GetHashCode(&b));
    b.EndUtc = a.EndUtc.AddSeconds(1);
    EXPECT_FALSE(Comparer::Instance->Equals(&a, &b)) << "a moved end is a new window";
    // Resetting b before each change leaves one difference at a time, so a failure points to a
    // single field.
    b = a;
    EXPECT_TRUE(Comparer::Instance->Equals(nullptr, nullptr));
    EXPECT_FALSE(Comparer::Instance->Equals(&a, nullptr));
    b.RewardStorageId = 5;
    EXPECT_FALSE(Comparer::Instance->Equals(&a, &b));
    b = a;
    b.SeasonId = std::nullopt;
    EXPECT_FALSE(Comparer::Instance->Equals(&a, &b));

    // The text forms: "Z", an offset and a local reading an hour ahead all name the same window here.
    auto read = [](const char* text) { return nlohmann::ordered_json::parse(text).get<SeasonConfigData>(); };
    auto z = read(R"({"SeasonId":"s1","RewardStorageId":4,"StartUtc":"2026-03-01T12:00:00Z","EndUtc":"2026-03-31T12:00:00Z"})");
    // 14:00 at two hours ahead is 12:00 UTC, so the offset in the text counts and the device's
    // zone doesn't.
    auto offset = read(R"({"SeasonId":"s1","RewardStorageId":4,"StartUtc":"2026-03-01T14:00:00+02:00","EndUtc":"2026-03-31T12:00:00Z"})");
    // Without a mark the device's zone applies: 13:00 becomes 12:00 UTC for the start, and the end
    // shifts in the same way. The next text reads 12:00, which becomes 11:00 UTC and so names
    // another window.
    auto bare = read(R"({"SeasonId":"s1","RewardStorageId":4,"StartUtc":"2026-03-01T13:00:00","EndUtc":"2026-03-31T13:00:00"})");
    auto bareAsUtc = read(R"({"SeasonId":"s1","RewardStorageId":4,"StartUtc":"2026-03-01T12:00:00","EndUtc":"2026-03-31T12:00:00"})");
    EXPECT_TRUE(Comparer::Instance->Equals(&z, &offset));
    EXPECT_TRUE(Comparer::Instance->Equals(&z, &bare));
    EXPECT_FALSE(Comparer::Instance->Equals(&z, &bareAsUtc));
    // Ties the parsed texts to the value built in code: 1 March plus 30 days is 31 March, 12:00
    // UTC.
    EXPECT_TRUE(Comparer::Instance->Equals(&z, &a));
}

TEST(OverridesComparer, OrderAndAbsentVersusEmptyTextsCount)
{
    using Entry = FeaturedShopOfferOverrideEntry;
    FeaturedShopOfferOverridesConfigData a, b;
    a.Offers = {Entry{"x", "{}", "{}"}, Entry{"y", std::nullopt, "p"}};
    b.Offers = {Entry{"y", std::nullopt, "p"}, Entry{"x", "{}", "{}"}};
    EXPECT_FALSE(OverridesComparer::Instance->Equals(&a, &b)); // reordered
    b.Offers = a.Offers;
    EXPECT_TRUE(OverridesComparer::Instance->Equals(&a, &b));
    EXPECT_EQ(OverridesComparer::Instance->GetHashCode(&a), OverridesComparer::Instance->GetHashCode(&b));
    (*b.Offers)[1]->PayloadJson = "";
    EXPECT_FALSE(OverridesComparer::Instance->Equals(&a, &b)); // absent -> empty
    // A missing list and a default value count as equal, unlike a missing and an empty text inside
    // an entry.
    FeaturedShopOfferOverridesConfigData none, empty;
    none.Offers = std::nullopt;
    EXPECT_TRUE(OverridesComparer::Instance->Equals(&none, &empty));
    (*b.Offers)[1] = std::nullopt;
    // An entry that is null equals one that is present with nothing set, so both forms of "no
    // entry" compare alike while the position is still kept.
    FeaturedShopOfferOverridesConfigData absentEntry;
    absentEntry.Offers = {Entry{"x", "{}", "{}"}, Entry{}};
    EXPECT_TRUE(OverridesComparer::Instance->Equals(&absentEntry, &b));
}

// Items 1 (coins) and 3 (gems), pack 50; a section the test sets by hand.
class FeaturedOffers : public Testing::EngineFixture {
protected:
    FeaturedOffers()
    {
        // The ids are all these items carry, which is enough for the provider's lookups; any other
        // id is unknown to this fixture.
        for (int id : {1, 3}) {
            auto item = std::make_shared<Korrin::RPG::Items::ItemEntity>();
            item->_id = id;
            items[id] = item;
        }
        pack = std::make_shared<Cars::CarPackData>();
        pack->ID = std::make_shared<Korrin::RPG::RPGTagEntity>();
        pack->ID->_id = 50;
    }

    // Every call replaces the storage member but keeps the same config section, so an override set
    // earlier in a test is still there for a provider made later.
    std::shared_ptr<FeaturedShopOfferProvider> Provider(std::vector<FeaturedShopStorageEntry> entries, std::function<void()> save = nullptr,
                                                        const FeaturedShopSaveData* record = nullptr)
    {
        storage = std::make_shared<FeaturedShopStorage>();
        for (auto& e : entries) storage->Entries.emplace_back(std::move(e));
        // The lookups return null for an unknown id, which is how the provider learns that an
        // offer refers to something missing. The count check keeps the map's index operator from
        // inserting an empty item for such an id.
        return std::make_shared<FeaturedShopOfferProvider>(
            storage, record, section, [this](std::int32_t id) { return id == 50 ? pack : nullptr; },
            [this](std::int32_t id) { return items.count(id) ? items[id] : nullptr; }, std::move(save));
    }
    // Each call sets a complete new list, so overrides from an earlier call are gone unless they
    // are repeated.
    void Override(std::vector<FeaturedShopOfferOverrideEntry> entries)
    {
        auto value = std::make_shared<FeaturedShopOfferOverridesConfigData>();
        value->Offers.emplace();
        for (auto& e : entries) value->Offers->emplace_back(std::move(e));
        section->SetValue(value, true, Engine::DateTime(1));
    }
    static std::vector<std::string> Ids(const FeaturedShopOfferProvider::OfferList& list)
    {
        std::vector<std::string> ids;
        for (const auto& offer : list) ids.push_back(offer->OfferId);
        return ids;
    }

    std::map<int, std::shared_ptr<Korrin::RPG::Items::ItemEntity>> items;
    std::shared_ptr<Cars::CarPackData> pack;
    std::shared_ptr<FeaturedShopStorage> storage;
    // Uses the comparer tested above. The initializer runs before the constructor's body, so the
    // section exists before a test can make a provider.
    std::shared_ptr<RemoteConfigSection<FeaturedShopOfferOverridesConfigData>> section =
        std::make_shared<RemoteConfigSection<FeaturedShopOfferOverridesConfigData>>("OverrideOfferData", OverridesComparer::Instance);
};

// A valid price of 100 of item 1 and, below it, a valid payload of ten of item 3. Tests combine
// them with one broken part, so that just this part can be the cause of a rejection.
const std::string Coins = R"({"Currency":{"PaymentType":0,"Prices":[{"ItemId":1,"Amount":100}]}})";
const std::string Gems = R"({"Items":[{"ItemID":3,"Count":10}]})";

TEST_F(FeaturedOffers, EachBadOfferIsDroppedWithOneLineNamingIt)
{
    struct Case {
        FeaturedShopStorageEntry entry;
        const char* line;
    };
    // Each case breaks one rule. Pack 50 is known and 51 isn't, which shows that a single unknown
    // reference drops the whole offer. The lines for parse failures end at the colon, so the JSON
    // library's own wording isn't tested.
    const std::vector<Case> cases = {
        {{"cars", ShopSections::Cars, 0, Gems, Coins}, "[FeaturedShop] Offer 'cars' uses unsupported section 'Cars'."},
        {{"badpayload", ShopSections::Featured, 0, "{", Coins}, "[FeaturedShop] Failed to parse payload for offer 'badpayload': "},
        {{"nullpayload", ShopSections::Featured, 0, "null", Coins}, "[FeaturedShop] Payload for offer 'nullpayload' is null."},
        {{"pack", ShopSections::Featured, 0, R"({"Items":[{"ItemID":3,"Count":1}],"Packs":[50,51]})", Coins},
         "[FeaturedShop] Offer 'pack' references unknown pack id '51'."},
        {{"item", ShopSections::Featured, 0, R"({"Items":[{"ItemID":99,"Count":1}]})", Coins},
         "[FeaturedShop] Offer 'item' references unknown item id '99'."},
        {{"noprice", ShopSections::Featured, 0, Gems, "  "}, "[FeaturedShop] Offer 'noprice' has empty price json."},
        {{"badprice", ShopSections::Featured, 0, Gems, "[1"}, "[FeaturedShop] Failed to parse price for offer 'badprice': "},
        {{"nullprice", ShopSections::Featured, 0, Gems, "null"}, "[FeaturedShop] Price for offer 'nullprice' is null."},
        {{"both", ShopSections::Featured, 0, Gems, R"({"IapId":"p","Currency":{"PaymentType":0}})"},
         "[FeaturedShop] Offer 'both' must define exactly one price branch."},
        {{"neither", ShopSections::Featured, 0, Gems, "{}"}, "[FeaturedShop] Offer 'neither' must define exactly one price branch."},
        {{"unknowncost", ShopSections::Featured, 0, Gems, R"({"Currency":{"PaymentType":1,"Prices":[{"ItemId":7,"Amount":1}]}})"},
         "[FeaturedShop] Offer 'unknowncost' references unknown item id '7' in currency price."},
    };
    for (const auto& c : cases) {
        // Offers are checked while the provider is built, so the log has to be cleared before that
        // for the count of one to belong to this case.
        Logs().Clear();
        // The good offer comes after the bad one, which proves that a rejection doesn't stop the
        // rest of the list from loading.
        auto provider = Provider({c.entry, {"good", ShopSections::Featured, 0, Gems, Coins}});
        std::shared_ptr<const FeaturedShopOfferData> offer;
        EXPECT_FALSE(provider->TryGetOffer(c.entry.OfferId, offer)) << c.entry.OfferId;
        EXPECT_TRUE(provider->TryGetOffer("good", offer));
        EXPECT_EQ(Logs().Entries().size(), 1u) << c.entry.OfferId;
        EXPECT_TRUE(Logs().Contains(c.line)) << c.line;
    }
}

TEST_F(FeaturedOffers, EmptyAndIdlessStoredEntriesAreSkipped)
{
    auto provider = Provider({{"", ShopSections::Featured, 0, Gems, Coins}, {"good", ShopSections::Featured, 1, Gems, Coins}});
    // The helper takes only real entries and would replace the storage, so the null entry is put
    // in afterwards and a second provider is built by hand on the same storage.
    storage->Entries.insert(storage->Entries.begin(), std::nullopt);
    provider = std::make_shared<FeaturedShopOfferProvider>(
        storage, nullptr, section, [this](std::int32_t id) { return id == 50 ? pack : nullptr; },
        [this](std::int32_t id) { return items.count(id) ? items[id] : nullptr; }, nullptr);
    EXPECT_EQ(Ids(*provider->GetOffers(ShopSections::Featured)), (std::vector<std::string>{"good"}));
}

// A null entry in a payload's list keeps its place, so the entries after it keep their index.
TEST(FeaturedOfferPayload, ANullListEntryStaysAnEmptySlot)
{
    const auto payload = nlohmann::ordered_json::parse(R"({"Items":[null,{"ItemID":3,"Count":10}]})").get<FeaturedShopOfferPayload>();
    // These two checks are ASSERTs because the lines below index into the list, which would be
    // undefined if it were absent or too short.
    ASSERT_TRUE(payload.Items);
    ASSERT_EQ(payload.Items->size(), 2u);
    EXPECT_FALSE((*payload.Items)[0]);
    EXPECT_EQ((*payload.Items)[1]->Count, 10);
}

class FeaturedStorageContent : public Testing::EngineFixture {};

// The content directory is redirected through the environment for this test and restored to unset
// at the end. The checks are EXPECTs, so a failed one still goes on to that last step.
TEST_F(FeaturedStorageContent, AFileWithoutAListOfEntriesIsAContentError)
{
    ::setenv("ZORVANE_CONTENT_DIR", DataDir().c_str(), 1);
    // The list is missing, then an object, then a number: content that isn't an array must fail
    // loudly instead of passing as an empty shop.
    for (const char* text : {R"({})", R"({"Entries":{"a":1}})", R"({"Entries":3})"}) {
        SCOPED_TRACE(text);
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the load reads it. Each round overwrites the file of the one before.
        std::ofstream(DataDir() / FeaturedShopStorage::ContentFile) << text;
        EXPECT_THROW(FeaturedShopStorage::LoadFromContent(), Korrin::Core::ContentError);
    }
    // An empty list is valid content and differs from a missing one.
    std::ofstream(DataDir() / FeaturedShopStorage::ContentFile) << R"({"Entries":[]})";
    EXPECT_TRUE(FeaturedShopStorage::LoadFromContent()->Entries.empty());
    ::unsetenv("ZORVANE_CONTENT_DIR");
}

TEST_F(FeaturedOffers, ValidOffersAreSortedPricedAndLookedUp)
{
    auto provider = Provider({{"b", ShopSections::Featured, 1, Gems, Coins},
                              {"a", ShopSections::Featured, 1, "", R"({"IapId":"store.a"})"},
                              {"Z", ShopSections::Featured, 1, R"({"Packs":[50]})", Coins},
                              {"first", ShopSections::Featured, 0, Gems, Coins},
                              {"c", ShopSections::Currencies, 5, Gems, Coins}});
    // The order number sorts first, so "first" with 0 leads. The three with 1 follow by id in
    // plain character order, where capital Z comes before the small letters, although they were
    // stored as b, a, Z.
    EXPECT_EQ(Ids(*provider->GetOffers(ShopSections::Featured)), (std::vector<std::string>{"first", "Z", "a", "b"}));
    EXPECT_EQ(Ids(*provider->GetOffers(ShopSections::Currencies)), (std::vector<std::string>{"c"}));
    // A section without offers gives an empty list, not null, so callers can loop over the result
    // directly.
    EXPECT_TRUE(provider->GetOffers(ShopSections::Cars)->empty());
    std::shared_ptr<const FeaturedShopOfferData> offer;
    ASSERT_TRUE(provider->TryGetOffer("a", offer));
    EXPECT_EQ(offer->IapId, "store.a");
    // An empty payload text is allowed and leaves the payload null, so code that uses an offer
    // must check it. An empty price, by contrast, drops the offer.
    EXPECT_EQ(offer->Payload, nullptr);
    ASSERT_TRUE(provider->TryGetOffer("b", offer));
    ASSERT_TRUE(offer->CurrencyPrice);
    // Compares pointers: the price holds the very item the lookup returned, not a copy.
    EXPECT_EQ(offer->CurrencyPrice->Prices.at(0).ItemEntity, items[1]);
    EXPECT_EQ(offer->CurrencyPrice->Prices.at(0).Amount, 100);
    EXPECT_FALSE(provider->TryGetOffer(" ", offer));
}

TEST_F(FeaturedOffers, ThePriceKeepsWhetherTheBuyerPaysAllItemsOrChoosesOne)
{
    // Type 1 is read as All, so both items are due, 100 of item 1 and 5 of item 3. The Coins text
    // has type 0, which is read as Selectable.
    const std::string all = R"({"Currency":{"PaymentType":1,"Prices":[{"ItemId":1,"Amount":100},{"ItemId":3,"Amount":5}]}})";
    auto provider = Provider({{"all", ShopSections::Featured, 0, Gems, all}, {"one", ShopSections::Featured, 1, Gems, Coins}});
    std::shared_ptr<const FeaturedShopOfferData> offer;
    ASSERT_TRUE(provider->TryGetOffer("all", offer));
    ASSERT_TRUE(offer->CurrencyPrice);
    EXPECT_EQ(offer->CurrencyPrice->PaymentType, Korrin::RPG::Items::PaymentPriceType::All);
    EXPECT_EQ(offer->CurrencyPrice->Prices.size(), 2u);
    ASSERT_TRUE(provider->TryGetOffer("one", offer));
    EXPECT_EQ(offer->CurrencyPrice->PaymentType, Korrin::RPG::Items::PaymentPriceType::Selectable);
}

TEST_F(FeaturedOffers, AnOverrideOfAStoredOfferThatStaysInvalidIsNoUnknownId)
{
    // Both stored offers are rejected here, one for its price and one for its section. Their ids
    // must still count as known when an override names them.
    auto provider = Provider({{"broken", ShopSections::Featured, 0, Gems, "[1"}, {"cars", ShopSections::Cars, 0, Gems, Coins}});
    // Clears the lines logged while building, so what follows comes from the override alone.
    Logs().Clear();
    // The new price for "broken" fails to parse as well, and a valid price can't help "cars"
    // because its section stays unsupported. Only "ghost" was never stored.
    Override({{"broken", std::nullopt, "[2"}, {"cars", std::nullopt, Coins}, {"ghost", "{}", "{}"}});
    EXPECT_FALSE(Logs().Contains("unknown offer id 'broken'"));
    EXPECT_FALSE(Logs().Contains("unknown offer id 'cars'"));
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Warning, "[FeaturedShop] Override for unknown offer id 'ghost' was ignored."));
}

TEST_F(FeaturedOffers, DuplicatesAndOverridesFollowTheFirstValidEntry)
{
    auto provider = Provider({{"x", ShopSections::Featured, 0, Gems, "broken"}, {"x", ShopSections::Featured, 0, Gems, Coins},
                              {"x", ShopSections::Featured, 0, Gems, Coins}});
    EXPECT_EQ(Logs().Count(Engine::LogLevel::Error), 1u); // the third only: the broken first doesn't count
    int changes = 0;
    provider->OffersChanged.Subscribe([&] { ++changes; });
    // Taken before the override, so it can be checked later that a list already handed out doesn't
    // change under its holder.
    auto before = provider->GetOffers(ShopSections::Featured);

    Logs().Clear();
    // A text that is absent keeps the stored one, so the price changes to the store id while the
    // payload stays.
    Override({{"x", std::nullopt, R"({"IapId":"store.x"})"}, {"ghost", "{}", "{}"}});
    EXPECT_EQ(changes, 1);
    std::shared_ptr<const FeaturedShopOfferData> offer;
    ASSERT_TRUE(provider->TryGetOffer("x", offer));
    EXPECT_EQ(offer->IapId, "store.x");
    ASSERT_NE(offer->Payload, nullptr); // the stored payload is kept
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Warning, "[FeaturedShop] Override for unknown offer id 'ghost' was ignored."));
    EXPECT_TRUE(before->at(0)->CurrencyPrice.has_value()); // lists handed out earlier keep their contents

    // This replaces the first override, and blank texts fall back to the stored ones, so the
    // currency price returns. It is the second change counted.
    Override({{"x", " ", ""}});
    ASSERT_TRUE(provider->TryGetOffer("x", offer));
    EXPECT_TRUE(offer->CurrencyPrice.has_value()); // blank texts change nothing
    provider->Dispose();
    Override({{"x", std::nullopt, R"({"IapId":"later"})"}});
    // The count stays at 2 after the third override, because a disposed provider no longer reacts
    // to the section.
    EXPECT_EQ(changes, 2);
}

TEST_F(FeaturedOffers, LastShownMomentsRoundTripThroughTheSaveRecord)
{
    int saves = 0;
    auto provider = Provider({}, [&] { ++saves; });
    const Engine::DateTime shown(2026, 5, 1, 8, 30, 0, 0, Engine::DateTimeKind::Utc);
    provider->SetLastShownUtc("b", shown);
    {
        EastOfUtc zone;
        // The device's 09:30 is 08:30 UTC: the same moment, no second save.
        provider->SetLastShownUtc("a", Engine::DateTime::SpecifyKind(shown.AddHours(1), Engine::DateTimeKind::Unspecified));
        provider->SetLastShownUtc("a", shown);
    }
    // An empty id is ignored and asks for no save.
    provider->SetLastShownUtc("", shown);
    // One save for "b", one for the first "a", none for its repeat and none for the empty id make
    // 2.
    EXPECT_EQ(saves, 2);

    Engine::BinaryWriter writer;
    provider->GetSaveData().Serialize(writer);
    Engine::BinaryReader reader(writer.Data());
    auto loaded = FeaturedShopSaveData::Load(reader);
    // The largest 64-bit value stands for a record with an out-of-range moment. Loading must limit
    // it to the latest date instead of failing or wrapping round.
    loaded.OfferShownUtcTicks["far"] = std::numeric_limits<std::int64_t>::max();
    // The record is declared before this provider and so outlives it, which keeps the pointer
    // passed here valid.
    auto again = Provider({}, nullptr, &loaded);
    EXPECT_EQ(again->GetLastShownUtc("a"), shown);
    EXPECT_EQ(again->GetLastShownUtc("b"), shown);
    EXPECT_EQ(again->GetLastShownUtc("far")->Ticks(), Engine::DateTime::MaxTicks);
    EXPECT_FALSE(again->GetLastShownUtc("c").has_value());
    // The entries are a, b and far. Asking for "c" gave no value and must not have added an entry
    // to the record.
    EXPECT_EQ(again->GetSaveData().OfferShownUtcTicks.size(), 3u);
}

} // namespace
