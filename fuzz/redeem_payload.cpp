// The content text of a redeem code, as the backend's reply carries it: a text either throws or
// reads every listed item and pack, and reading holds no more than a small multiple of the text.
#include <exception>

#include <nlohmann/json.hpp>

#include "fuzz/FuzzSupport.h"
#include "game/Services/RedeemCodePayload.h"

using DragRacing::Services::RedeemCodePayload;
using Json = nlohmann::ordered_json;

namespace {

// How many entries the text lists under name; 0 when it lists none.
std::size_t Listed(const Json& json, const char* name)
{
    auto found = json.find(name);
    return found == json.end() || !found->is_array() ? 0 : found->size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz::QuietSetUp();
    const std::string text(Fuzz::Text(data, size));
    RedeemCodePayload payload;
    {
        Fuzz::AllocationMeter meter;
        try {
            payload = RedeemCodePayload::Parse(text);
        } catch (const std::exception&) {
            return 0;
        }
        meter.RequireWithin(size, 64, 16 * 1024, "RedeemCodePayload::Parse");
    }
    // A payload that reads grants all it lists: none may be dropped on the way.
    const auto json = Json::parse(text);
    Fuzz::Require(payload.Items.size() == Listed(json, "Items"), "a redeem payload lost items: " + text);
    Fuzz::Require(payload.Packs.size() == Listed(json, "Packs"), "a redeem payload lost packs: " + text);
    return 0;
}
