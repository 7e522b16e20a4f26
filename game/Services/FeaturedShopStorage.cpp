/*
 * Loads the shipped featured offers from the content file into a list, in file order. Payload and
 * price are kept as JSON text, and the first malformed entry ends the whole load with a
 * ContentError.
 */
#include "game/Services/FeaturedShopStorage.h"

#include "framework/Core/ContentError.h"
#include "framework/Core/ContentFiles.h"

namespace DragRacing::Services {

namespace {

// A JSON value of an entry as the text the offer stores (objects are written out).
std::string Text(const nlohmann::json& entry, const char* name)
{
    auto found = entry.find(name);
    if (found == entry.end() || found->is_null()) return {};
    // Both spellings give the same text: the object {"a":1} is dumped, the string "{\"a\":1}" is
    // taken as it is.
    return found->is_string() ? found->get<std::string>() : found->dump();
}

} // namespace

std::shared_ptr<FeaturedShopStorage> FeaturedShopStorage::LoadFromContent()
{
    const auto json = Korrin::Core::ContentFiles::ReadJson(ContentFile);
    auto storage = std::make_shared<FeaturedShopStorage>();
    if (!json.contains("Entries") || !json.at("Entries").is_array())
        throw Korrin::Core::ContentError(std::string(ContentFile) + ": \"Entries\" is not a list");
    const auto& entries = json.at("Entries");
    for (size_t i = 0; i < entries.size(); ++i) {
        const auto& item = entries[i];
        try {
            FeaturedShopStorageEntry entry;
            // The only required member: at throws when it is missing or the entry is no object,
            // while the members below have fallbacks.
            entry.OfferId = item.at("OfferId").get<std::string>();
            entry.Section = static_cast<ShopSections>(item.value("Section", static_cast<std::int32_t>(ShopSections::Featured)));
            entry.SortOrder = item.value("SortOrder", 0);
            entry.PayloadJson = Text(item, "Payload");
            entry.PriceJson = Text(item, "Price");
            storage->Entries.push_back(std::move(entry));
        } catch (const nlohmann::json::exception& error) {
            // Adds the file and the zero-based index to the library's message, so the third entry
            // is reported as Entries[2].
            throw Korrin::Core::ContentError(std::string(ContentFile) + ": Entries[" + std::to_string(i) + "]: " + error.what());
        }
    }
    return storage;
}

} // namespace DragRacing::Services
