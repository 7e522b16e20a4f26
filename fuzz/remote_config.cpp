// The remote configuration sections, chosen by the first byte, read as the service reads a
// fetched value: a text either is refused with an error or reads as a record that, written back,
// reads again to a value its comparer counts as the same (same hash, no change announced), and
// reading holds no more than a small multiple of the text. The offer overrides carry their own
// JSON texts, which are read too, as the shop reads them.
#include <exception>
#include <functional>

#include <nlohmann/json.hpp>

#include "fuzz/FuzzSupport.h"
#include "game/RewardSystems/SeasonConfigData.h"
#include "game/Services/FeaturedShopOfferRecords.h"
#include "game/Services/ZorvaneRemoteConfig.h"

namespace {

using namespace Korrin::VantorServices::RemoteConfig;
using DragRacing::RewardSystems::SeasonConfigData;
using DragRacing::Services::FeaturedShopOfferOverridesConfigData;
using DragRacing::Services::ZorvaneRemoteConfig;
using Json = nlohmann::ordered_json;
using Service = VantorRemoteConfigService;

Json Write(const SeasonConfigData& data) { return data; }

// The overrides don't write themselves; the remote side writes them like this.
Json Write(const FeaturedShopOfferOverridesConfigData& data)
{
    if (!data.Offers) return Json{{"Offers", nullptr}};
    Json offers = Json::array();
    const auto text = [](const std::optional<std::string>& value) { return value ? Json(*value) : Json(nullptr); };
    for (const auto& entry : *data.Offers)
        offers.push_back(entry ? Json{{"OfferId", text(entry->OfferId)}, {"PayloadJson", text(entry->PayloadJson)},
                                      {"PriceJson", text(entry->PriceJson)}}
                               : Json(nullptr));
    return Json{{"Offers", std::move(offers)}};
}

void ReadNested(const SeasonConfigData&) {}

void ReadNested(const FeaturedShopOfferOverridesConfigData& data)
{
    if (!data.Offers) return;
    const auto read = [](const std::optional<std::string>& text, auto record) {
        if (!text) return;
        try {
            auto json = Json::parse(*text);
            if (!json.is_null()) json.get_to(record);
        } catch (const std::exception&) {
        }
    };
    for (const auto& entry : *data.Offers) {
        if (!entry) continue;
        read(entry->PayloadJson, DragRacing::Services::FeaturedShopOfferPayload{});
        read(entry->PriceJson, DragRacing::Services::FeaturedShopOfferPricePayload{});
    }
}

template <class T>
void Section(const char* key, std::string_view input, std::shared_ptr<const IEqualityComparer<T>> comparer)
{
    auto section = std::make_shared<RemoteConfigSection<T>>(key, comparer);
    Service::JsonRemoteConfigSectionBinding<T> binding(section, "[fuzz]");
    Engine::RuntimeConfig config;
    config.values[key] = std::string(input);

    typename Service::RemoteConfigParseResult<T> read;
    {
        Fuzz::AllocationMeter meter;
        read = binding.ParseJson(&config);
        if (read.HasValue) ReadNested(*read.Value);
        meter.RequireWithin(input.size(), 64, 16 * 1024, key);
    }
    if (read.Exception) {
        try {
            std::rethrow_exception(read.Exception);
        } catch (const std::exception&) {
            return;
        } catch (...) {
            Fuzz::Fail(std::string(key) + " failed with something not an exception");
        }
    }
    Fuzz::Require(read.HasValue == (read.Value != nullptr), std::string(key) + " reads a value that is none");
    if (!read.HasValue) return;

    const std::string text = Write(*read.Value).dump();
    if (text.size() > Service::MaxSectionTextBytes) return; // escapes can make it longer than what was read
    Engine::RuntimeConfig again;
    again.values[key] = text;
    auto reread = binding.ParseJson(&again);
    Fuzz::Require(reread.HasValue && reread.Value, std::string(key) + " written again doesn't read:\n" + text);
    Fuzz::Require(Write(*reread.Value).dump() == text, std::string(key) + " changed on a round trip:\n" + text);
    Fuzz::Require(comparer->Equals(read.Value.get(), reread.Value.get()), std::string(key) + " differs from itself written again:\n" + text);
    Fuzz::Require(comparer->GetHashCode(read.Value.get()) == comparer->GetHashCode(reread.Value.get()),
                  std::string(key) + " hashes differently written again:\n" + text);
    Fuzz::Require(binding.Apply(&config, Engine::DateTime()), std::string(key) + " read but applied as no change");
    Fuzz::Require(!binding.Apply(&again, Engine::DateTime()), std::string(key) + " written again applied as a change:\n" + text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz::QuietSetUp();
    if (size == 0) return 0;
    auto text = Fuzz::Text(data + 1, size - 1);
    switch (data[0] % 2) {
    case 0: Section<SeasonConfigData>("Season", text, ZorvaneRemoteConfig::SeasonConfigComparer::Instance); break;
    case 1:
        Section<FeaturedShopOfferOverridesConfigData>("OverrideOfferData", text,
                                                      ZorvaneRemoteConfig::FeaturedShopOfferOverridesConfigComparer::Instance);
        break;
    }
    return 0;
}
